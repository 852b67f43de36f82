#include "db/field/fixed_filler.h"

#include <cstring>

#include "db/field/field.h"
#include "db/field/field_conversion_ops.h"
#include "db/field/field_table.h"

namespace brennic {
namespace {

// One view: its record, the codes it reads and writes, and its words in messages.
struct FillerView {
  bool readsCode1003;
  const char16_t* typeWord;
  const char16_t* readName;
  const char16_t* writeName;
};

constexpr FillerView kFixed{false, u"FixedFiller", u"GetAsFixedFiller", u"SetAsFixedFiller"};
constexpr FillerView kHead{false, u"HeadFixedFiller", u"GetAsHeadFixedFiller",
                           u"SetAsHeadFixedFiller"};
constexpr FillerView kHeadSmall{true, u"HeadFixedFiller", u"GetAsHeadFixedFiller",
                                u"SetAsHeadFixedFiller"};
constexpr FillerView kHeadLine{true, u"HeadLineFixedFiller", u"GetAsHeadLineFixedFiller",
                               u"SetHeadLineFixedFiller"};
constexpr FillerView kHeadLineSmall{true, u"HeadLineFixedFillerSmallRec",
                                    u"GetAsHeadLineFixedFillerSmall",
                                    u"SetHeadLineFixedFillerSmall"};

void Check(const TvqField& field, size_t size, bool allows1003, const FillerView& view) {
  const int32_t code = field.InternalDataType();
  const bool codeFits = code == 1006 || (allows1003 && code == 1003);
  if (!codeFits || field.GetDataSize() != static_cast<int32_t>(size)) {
    RaiseFieldAccessError(field.FieldName(), view.typeWord);
  }
}

template <typename Rec>
Rec Read(const TvqField& field, const FillerView& view) {
  return WrapFieldOperation(field, view.readName, [&] {
    Check(field, sizeof(Rec), view.readsCode1003, view);
    Rec rec;
    std::memcpy(&rec, field.ReadValueBytes().data(), sizeof(Rec));
    return rec;
  });
}

template <typename Rec>
void Write(TvqField& field, const Rec& rec, const FillerView& view) {
  WrapFieldOperation(field, view.writeName, [&] {
    Check(field, sizeof(Rec), true, view);
    FieldBytes bytes(sizeof(Rec));
    std::memcpy(bytes.data(), &rec, sizeof(Rec));
    FieldTable* table = field.Table();
    if (table) table->LockDatachangeEvent();
    try {
      field.StoreValueBytes(bytes);
    } catch (...) {
      if (table) table->UnLockDatachangeEvent();
      throw;
    }
    if (table) table->UnLockDatachangeEvent();
  });
}

}  // namespace

TvqFixedFillerRec GetAsFixedFiller(const TvqField& f) { return Read<TvqFixedFillerRec>(f, kFixed); }
void SetAsFixedFiller(TvqField& f, const TvqFixedFillerRec& v) { Write(f, v, kFixed); }
TvqHeadFixedFillerRec GetAsHeadFixedFiller(const TvqField& f) {
  return Read<TvqHeadFixedFillerRec>(f, kHead);
}
void SetAsHeadFixedFiller(TvqField& f, const TvqHeadFixedFillerRec& v) { Write(f, v, kHead); }
TvqHeadFixedFillerSmallRec GetAsHeadFixedSmallFiller(const TvqField& f) {
  return Read<TvqHeadFixedFillerSmallRec>(f, kHeadSmall);
}
void SetAsHeadFixedSmallFiller(TvqField& f, const TvqHeadFixedFillerSmallRec& v) {
  Write(f, v, kHeadSmall);
}
TvqHeadLineFixedFillerRec GetAsHeadLineFixedFiller(const TvqField& f) {
  return Read<TvqHeadLineFixedFillerRec>(f, kHeadLine);
}
void SetAsHeadLineFixedFiller(TvqField& f, const TvqHeadLineFixedFillerRec& v) {
  Write(f, v, kHeadLine);
}
TvqHeadLineFixedFillerSmallRec GetAsHeadLineFixedSmallFiller(const TvqField& f) {
  return Read<TvqHeadLineFixedFillerSmallRec>(f, kHeadLineSmall);
}
void SetAsHeadLineFixedSmallFiller(TvqField& f, const TvqHeadLineFixedFillerSmallRec& v) {
  Write(f, v, kHeadLineSmall);
}

}  // namespace brennic
