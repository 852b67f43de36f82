/*
 * Scans the parameters in order and returns at the first match, leaving value untouched when none
 * matches.
 */
#include "upgrade/command_switches.h"

#include "platform/string_functions.h"

namespace brennic {

bool FindSwitch(const std::vector<String>& args, const String& name, String* value) {
  const String upperName = UpperCase(name);
  for (const String& arg : args) {
    // The length test comes first: it keeps arg[0] and both substr calls within the text.
    if (arg.size() <= name.size() || (arg[0] != u'-' && arg[0] != u'/')) continue;
    if (UpperCase(arg.substr(1, name.size())) != upperName) continue;
    if (value != nullptr) {
      String rest = arg.substr(1 + name.size());
      if (!rest.empty() && rest[0] == u':') rest.erase(0, 1);
      *value = rest;
    }
    return true;
  }
  return false;
}

}  // namespace brennic
