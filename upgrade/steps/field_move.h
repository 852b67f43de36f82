// Moving the value of a retired field into its successor, row by row over a whole table: the
// shared rule of the steps that retire a field.
#pragma once

#include <cstdint>
#include <functional>

namespace brennic {

class TvqTable;

struct TFieldMove {
  const char16_t* Source = nullptr;
  const char16_t* Target = nullptr;
  int32_t Index = 0;  // the walking order
  // The retired value stays where it is (the move copies instead).
  bool KeepSource = false;
};

using TFieldMoveHook = std::function<void(TvqTable& table)>;

// Every row whose source holds a value (a text not empty, a number not 0) gets that value in
// the target, as text for a number, and the source emptied (0 for a number) unless it is kept;
// the row is posted. Other rows are left as they are. onRow sees each row before it is looked
// at, moved or not (the step's progress); onMoved sets further fields of a moved row before it
// is posted.
void MoveRetiredField(TvqTable& table, const TFieldMove& move, const TFieldMoveHook& onRow = {},
                      const TFieldMoveHook& onMoved = {});

}  // namespace brennic
