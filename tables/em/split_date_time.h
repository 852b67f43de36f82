// A stored date-time that is edited as a date and a time of day in two calculated fields. Each
// read fills the parts from the stored value; the post writes an edited pair back, inside one
// transaction with the row, so that a failed post leaves neither.
#pragma once

#include <functional>

#include "db/table/table.h"

namespace brennic {

class TvqField;

class TSplitDateTime {
 public:
  // The two calculated fields by name; their edits count as changes of the row.
  void Bind(TvqTable& table, TvqField* stored, const char16_t* dateName, const char16_t* timeName);
  TvqField* Date() const { return fDate; }
  TvqField* Time() const { return fTime; }
  // Whole days and the rest of the stored value, without running the field-change hook.
  void Show(TvqTable& table);
  bool Edited() const;
  // The date and time as edited (what the post would store).
  double Value() const;

  // The post of a table with a start and an end split this way: the plain post when neither
  // was edited, else the edited ones stored and the post, in one transaction.
  template <class Post>
  static void PostBoth(TvqTable& table, TSplitDateTime& from, TSplitDateTime& to, Post&& post);

 private:
  void StoreIfEdited();
  static void RunInOneTransaction(TvqTable& table, const std::function<void()>& write);

  TvqField* fStored = nullptr;
  TvqField* fDate = nullptr;
  TvqField* fTime = nullptr;
};

template <class Post>
void TSplitDateTime::PostBoth(TvqTable& table, TSplitDateTime& from, TSplitDateTime& to,
                              Post&& post) {
  if (!from.Edited() && !to.Edited()) {
    post();
    return;
  }
  RunInOneTransaction(table, [&] {
    from.StoreIfEdited();
    to.StoreIfEdited();
    post();
  });
}

}  // namespace brennic
