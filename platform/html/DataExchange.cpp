/*
 * Each pass takes its direction from save_: saving reads the browser's mirror document, while
 * writing goes through the browser's setters, which also announce the change.
 */
#include "platform/html/DataExchange.h"

namespace plat::html {

void DataExchange::Text(std::string_view id, std::string& value) {
    if (save_) {
        if (const Element* e = browser_.document().GetElementById(id)) {
            value = e->value;
        }
    } else {
        browser_.SetElementValue(id, value);
    }
}

void DataExchange::Check(std::string_view id, bool& value) {
    if (save_) {
        if (const Element* e = browser_.document().GetElementById(id)) {
            value = e->checked;
        }
    } else {
        browser_.SetElementChecked(id, value);
    }
}

void DataExchange::Check(std::string_view id, int& value) {
    bool b = value != 0;
    Check(id, b);
    // The bool overload does not tell whether it found the element. Without this second lookup a
    // missing check box would turn a flag of 2 into 1.
    if (save_ && browser_.document().GetElementById(id)) {
        value = b ? 1 : 0;
    }
}

void DataExchange::Radio(std::string_view name, int& index) {
    if (save_) {
        if (auto i = browser_.RadioIndex(name)) {
            index = *i;
        }
    } else {
        browser_.SetRadioIndex(name, index);
    }
}

}  // namespace plat::html
