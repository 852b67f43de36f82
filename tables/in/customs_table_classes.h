// Registers the customs declaration classes: heads, lines, misc rows, line connections and the
// customs office's response messages.
#pragma once

namespace brennic {

void RegisterCustomsDeclarationTableClasses();

}  // namespace brennic
