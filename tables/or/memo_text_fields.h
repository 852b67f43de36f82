// Long texts of a row kept in the company memo store: calculated string fields of size 2001,
// read when the row's look-up fields are computed and written only when a user changed them,
// inside the writer's transaction.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace brennic {

class TvqDatabase;
class TvqDefaultDatabase;
class TvqField;
class TvqTable;

struct TMemoTextField {
  const char16_t* name;
  const char16_t* label;  // empty: the field is labelled with its name
  int32_t labelId;
  int32_t miscId;
  bool hidden;
};

// Where one memo of a row lives: the table id and row id, the memo kind (misc id) and page.
struct TMemoPlace {
  int32_t tableId;
  int32_t recordId;
  int32_t miscId;
  int32_t page;
};

// A text to write, taken before the post reads the row back into the buffer.
struct TChangedMemoText {
  size_t field;
  String text;
};

class TMemoTextFields {
 public:
  explicit TMemoTextFields(std::vector<TMemoTextField> fields) : fSpecs(std::move(fields)) {}

  // In DoCreateCalcFields.
  void AddCalcFields(TvqTable& table) const;
  // In DoCreateFields, after the calculated fields exist.
  void FindFields(TvqTable& table);
  // Each active field gets its memo and counts as unchanged; place gives the row's memo key for
  // the field's index.
  template <class Place>
  void Load(TvqDefaultDatabase& company, Place&& place) {
    for (size_t i = 0; i < fFields.size(); ++i) Load(company, i, place(i));
  }
  std::vector<TChangedMemoText> Changed() const;
  template <class Place>
  void Write(TvqDefaultDatabase& company, const std::vector<TChangedMemoText>& changed,
             int32_t action, TvqDatabase* database, Place&& place) const {
    for (const TChangedMemoText& memo : changed) {
      Write(company, memo.text, action, database, place(memo.field));
    }
  }
  // Takes the changed texts, then runs post and writes them inside one transaction of database
  // (nested in the caller's); place is asked after post, when a new row has its id.
  void PostWithTexts(TvqDefaultDatabase& company, TvqDatabase& database, int32_t action,
                     const std::function<void()>& post,
                     const std::function<TMemoPlace(size_t)>& place) const;
  TvqField* Field(size_t index) const { return index < fFields.size() ? fFields[index] : nullptr; }
  int32_t MiscId(size_t index) const { return fSpecs[index].miscId; }

 private:
  void Load(TvqDefaultDatabase& company, size_t index, const TMemoPlace& place);
  static void Write(TvqDefaultDatabase& company, const String& text, int32_t action,
                    TvqDatabase* database, const TMemoPlace& place);

  std::vector<TMemoTextField> fSpecs;
  std::vector<TvqField*> fFields;
};

}  // namespace brennic
