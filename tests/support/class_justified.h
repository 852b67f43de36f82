// The form a table class stores its text keys in, for fixtures that write rows through a table
// opened by id (a plain table without the class's field set-up).
#pragma once

namespace brennic {
class TvqTable;
}

namespace brennic::test {

// Gives the fields of a plain table the right- and left-justification and the input lengths its
// registered class sets up, so that a row written through it holds every key as the class would
// write it. A table of its own class, or one without a registered class, is left as it is.
void JustifyAsItsClass(TvqTable& table);

}  // namespace brennic::test
