/*
 * Reads numbers and on/off flags from pugixml nodes, with a fallback for unusable numbers, and
 * searches descendants by name.
 */
#include "platform/office/XmlRead.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace plat::office::xml {

double Number(pugi::xml_node node, const char* attribute, double fallback) {
    pugi::xml_attribute a = node.attribute(attribute);
    if (!a) {
        return fallback;
    }
    const char* s = a.value();
    char* end = nullptr;
    // A successful strtod leaves errno alone, so an earlier ERANGE would otherwise reject a good
    // number.
    errno = 0;
    double v = std::strtod(s, &end);
    // Trailing text is accepted: "12pt" gives 12, while "abc" and "1e999" give the fallback.
    if (end == s || errno != 0 || !std::isfinite(v)) {
        return fallback;
    }
    return v;
}

bool OnOff(pugi::xml_node element) {
    if (!element) {
        return false;
    }
    pugi::xml_attribute v = element.attribute("w:val");
    if (!v) {
        return true;
    }
    std::string s = v.value();
    return !(s == "0" || s == "false" || s == "off");
}

pugi::xml_node Find(pugi::xml_node node, const char* name) {
    return node.find_node([name](pugi::xml_node n) { return std::strcmp(n.name(), name) == 0; });
}

}  // namespace plat::office::xml
