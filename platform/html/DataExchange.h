#pragma once
// Moves values between a page and the program's variables, in one direction per pass:
// saving reads the page into the variables, otherwise the variables are written to the page.
//
//   radio group (by name)  <-> index of the checked radio, -1 for none
//   check box (by id)      <-> bool (or an int flag, checked = 1)
//   input (by id)          <-> text
//
// An element the current page does not carry is skipped: its variable keeps its value.

#include <string>
#include <string_view>

#include "platform/html/Browser.h"

namespace plat::html {

class DataExchange {
public:
    DataExchange(Browser& browser, bool save) : browser_(browser), save_(save) {}

    bool saving() const { return save_; }

    void Text(std::string_view id, std::string& value);
    void Check(std::string_view id, bool& value);
    void Check(std::string_view id, int& value);
    void Radio(std::string_view name, int& index);

private:
    Browser& browser_;
    bool save_;
};

}  // namespace plat::html
