// Number series and text counters (document_numbering.h).
#include "companydb/document_numbering.h"

#include <functional>
#include <utility>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/row_locking.h"
#include "companydb/setting_rows.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table/table_stat_records.h"
#include "foundation/icelandic_collation.h"
#include "foundation/trailing_numbers.h"
#include "platform/format.h"
#include "records/keys/control_keys.h"
#include "tables/ge/control_number_tables.h"

namespace brennic {
namespace {

// Hands out the next number from series kept as integers, and from counters kept as text whose
// trailing number is stepped. Each increment reads and writes its row under a record lock, so that
// two processes do not get the same number. Series rows are made on first use, while a text
// counter without a row gives an empty string. Other methods read, set or step back the same rows,
// and text that would outgrow its field raises an error instead of being stored.
constexpr int32_t kUseFundApplicationNumber = 24768;  // "USEFUNDAPPLICATIONNUMBER"
constexpr int32_t kGLWebServiceVoucher = 85;          // "GLWEBSERVICEVOUCHER"
constexpr int32_t kBssNumberLast = 999999;
// Attempts of an increment after its first that met a record lock, a row changed since the lock
// read it, or lost the race to insert the series row; made at once: the kernel's lock has waited
// already.
constexpr int kIncrementRetries = kLockedRowRetries;

// Each fund has a series of its own, under the application number key, a hyphen and the fund code.
// The code is put in upper case, so "ab1" and "AB1" share one series.
String FundKey(const String& fundCode) {
  return GetGeNumbersKey(kGeNumbersApplicationNumber) + u"-" +
         FromAnsi(UpperCaseShort(ToAnsi(fundCode)));
}

}  // namespace

void RaiseCounterFull(const String& key, size_t maxLength) {
  throw Exception(Format(u"The counter \"%s\" has reached its largest length of %d characters; "
                         u"no further number can be given.",
                         {key, static_cast<int32_t>(maxLength)}));
}

String NextAccountNumber(const String& text, const String& key) {
  constexpr size_t kAccountNumberWidth = 12;
  const AnsiStr old = ToAnsi(text);
  const AnsiStr stepped = IncrementTrailingNumber(old, kShortStringMax);
  // Text that the step leaves unchanged is returned as it came, without padding.
  if (stepped == old) return text;
  // Must come before the padding: the sizes are unsigned, so a longer text would make the
  // subtraction wrap to a huge count. A stepped text of "100" gets 12 - 3 = 9 blanks in front.
  if (stepped.size() > kAccountNumberWidth) RaiseCounterFull(key, kAccountNumberWidth);
  return FromAnsi(AnsiStr(kAccountNumberWidth - stepped.size(), ' ') + stepped);
}

// The limit holds both for stepping a counter and for stepping it back, so the two must use the
// same number here.
size_t SpecialVoucherNumberMaxLength(int32_t ctrlString) {
  switch (ctrlString) {
    case 2: case 52: case 53: case 55:
    case 24731:  // "OR-CURRENTREFERENCE", the remittance journals' reference
      return 12;
    case 56:
      return 6;
    case 33:
      return 15;
    default:
      return 10;
  }
}

// Returns the new number once it is posted. The comment is written only when the series row is
// created.
int32_t TvqDefaultDatabase::IncrementGeNumber(const String& key, const String& comment) {
  TvqTable& table = tables::GeNumbersTable(*this);
  for (int retries = 0;; ++retries) {
    TvqTableBookmark lock = 0;
    bool inserting = false;
    try {
      // A new series starts at 1, which is both stored and returned.
      int32_t number = 1;
      if (FindSettingRow(table, KeyOf(key))) {
        lock = table.Lock(lmM_WAIT_LOCK);
        table.Edit();
        TvqField& field = SettingField(table, u"Number");
        number = field.GetAsInteger();
        // This series starts over: 999999 becomes 0 here and 1 after the increment below. Other
        // series simply go on counting.
        if (number == kBssNumberLast && key == GetGeNumbersKey(kGeNumbersBssNumber)) number = 0;
        field.SetAsInteger(++number);
        table.Post();
        // The bookmark is set to 0 before UnLock runs, so if UnLock throws, the handlers do not
        // try to release the same lock again.
        table.UnLock(std::exchange(lock, 0));
      } else {
        inserting = true;
        table.Insert();
        SettingField(table, u"Key").SetAsString(key);
        SettingField(table, u"Comment").SetAsString(comment);
        SettingField(table, u"Number").SetAsInteger(number);
        table.Post();
      }
      return number;
    } catch (const EvqDatabaseError& e) {
      CancelQuietly(table);
      UnlockQuietly(table, lock);
      // A duplicate key is a reason to retry only while inserting: another process made the row
      // first, and the next round finds it and increments it. Elsewhere the error is passed on.
      const bool again = e.ErrorNumber() == kStatusRecordLocked ||
                         e.ErrorNumber() == kStatusChangedSinceRead ||
                         (inserting && e.ErrorNumber() == kStatusDuplicateKeyValue);
      // The first attempt has retries at 0, so a limit of 3 would allow four attempts before the
      // error goes out.
      if (!again || retries == kIncrementRetries) throw;
    } catch (...) {
      // Also cancelled: the table object is shared, and an edit left open would fail its next use.
      CancelQuietly(table);
      UnlockQuietly(table, lock);
      throw;
    }
  }
}

int32_t TvqDefaultDatabase::GetGeNumbers(int32_t index) { return GetGeNumbersEx(GetGeNumbersKey(index)); }

// Reads without a lock and creates nothing; a missing series gives 0. The number may have moved on
// by the time the caller uses it.
int32_t TvqDefaultDatabase::GetGeNumbersEx(const String& key) {
  TvqTable& table = tables::GeNumbersTable(*this);
  if (!FindSettingRow(table, KeyOf(key))) return 0;
  return SettingField(table, u"Number").GetAsInteger();
}

void TvqDefaultDatabase::SetGeNumbers(int32_t index, int32_t value) {
  SetGeNumbersEx(GetGeNumbersKey(index), value);
}

void TvqDefaultDatabase::SetGeNumbersEx(const String& key, int32_t value) {
  TvqTable& table = tables::GeNumbersTable(*this);
  if (!FindSettingRow(table, KeyOf(key))) {
    // No row is made for an empty key.
    if (key.empty()) return;
    const auto fill = [&](TvqTable& t) {
      SettingField(t, u"Comment").SetAsString(FindGeNumbersDescription(key));
      SettingField(t, u"Number").SetAsInteger(value);
    };
    // A row that another process made meanwhile is set under its lock below.
    if (FindOrInsertKeyRow(table, KeyOf(key), fill) != TKeyRow::kFound) return;
  }
  // Reached when the row existed from the start or appeared before the insert; the value then
  // replaces whatever it holds.
  EditLockedRow(table, KeyOf(key), [value](TvqTable& t) {
    SettingField(t, u"Number").SetAsInteger(value);
    return true;
  });
}

int32_t TvqDefaultDatabase::GetNextGeNumbers(int32_t index) {
  return IncrementGeNumber(GetGeNumbersKey(index), GetGeNumbersDescription(index));
}

int32_t TvqDefaultDatabase::NextARBSSNumber() { return GetNextGeNumbers(kGeNumbersBssNumber); }

int32_t TvqDefaultDatabase::NextARGiroNumber() { return GetNextGeNumbers(kGeNumbersGiroNumber); }

int32_t TvqDefaultDatabase::GetNextApplicationNumber(const String& fundCode) {
  // When the setting is 0 all funds draw from one common series and fundCode is ignored. Otherwise
  // the fund's own series is used.
  if (GetGeCtrlNumber(kUseFundApplicationNumber) == 0) {
    return GetNextGeNumbers(kGeNumbersApplicationNumber);
  }
  // Without a fund code there is no series to draw from; 0 means that no number was given.
  if (fundCode.empty()) return 0;
  return IncrementGeNumber(FundKey(fundCode),
                           GetGeNumbersDescription(kGeNumbersApplicationNumber));
}

int32_t TvqDefaultDatabase::GetCurrentApplicationNumber(const String& fundCode) {
  return GetGeNumbersEx(FundKey(fundCode));
}

void TvqDefaultDatabase::PutCurrentApplicationNumber(const String& fundCode, int32_t number) {
  if (fundCode.empty()) return;
  // No lock: an edit of a row that another process holds fails with the record-locked error.
  WriteSettingRow(tables::GeNumbersTable(*this), KeyOf(FundKey(fundCode)), [&](TvqTable& t) {
    // The description is set only on a new row, so an edit leaves an existing comment alone.
    if (t.State() == dsInsert) {
      SettingField(t, u"Comment")
          .SetAsString(GetGeNumbersDescription(kGeNumbersApplicationNumber));
    }
    SettingField(t, u"Number").SetAsInteger(number);
  });
}

// With doUpdate false this is a preview: nothing is locked or stored, and another process may be
// given the same number.
String TvqDefaultDatabase::NextSpecialVoucherNumber(int32_t ctrlString, bool doUpdate) {
  TvqTable& table = tables::GeControlStringsTable(*this);
  const String key = GetGeCtrlStringKey(ctrlString);
  if (!FindSettingRow(table, KeyOf(key))) return String();
  const size_t maxLength = SpecialVoucherNumberMaxLength(ctrlString);
  const auto next = [&](TvqTable& t) {
    const AnsiStr text = ToAnsi(SettingField(t, u"Text").GetAsString());
    const AnsiStr stepped = IncrementTrailingNumber(text, kShortStringMax);
    // Checked before anything is stored. With a limit of 6, a step from 999999 to 1000000 has 7
    // characters and raises the error, leaving the counter as it was.
    if (stepped != text && stepped.size() > maxLength) RaiseCounterFull(key, maxLength);
    return FromAnsi(stepped);
  };
  if (!doUpdate) return next(table);
  String result;
  EditLockedRow(table, KeyOf(key), [&](TvqTable& t) {
    // Computed from the row as it stands under the lock, not from the earlier find, since another
    // process may have stepped the counter in between.
    result = next(t);
    SettingField(t, u"Text").SetAsString(result);
    return true;
  });
  return result;
}

void TvqDefaultDatabase::RestoreSpecialVoucherNumber(int32_t ctrlString, const String& voucher) {
  // Compared under the lock: a number handed out by another process since must not be taken back.
  ChangeGeCtrlStringLocked(ctrlString, [&](String& text) {
    // Only the latest number can be taken back. If 101 was given here and 102 elsewhere since, the
    // counter holds 102 and stays, and 101 is left as a gap.
    if (CompareTextIcelandic(text, voucher) != 0) return false;
    text = DecrementTrailingNumberText(text, SpecialVoucherNumberMaxLength(ctrlString));
    return true;
  });
}

// The callback gets the text read under the lock and returns false to leave it unwritten. The
// result tells only whether the counter row was found, not whether the text changed.
bool TvqDefaultDatabase::ChangeGeCtrlStringLocked(int32_t ctrlString,
                                                  const std::function<bool(String&)>& change) {
  TvqTable& table = tables::GeControlStringsTable(*this);
  const String key = GetGeCtrlStringKey(ctrlString);
  if (!FindSettingRow(table, KeyOf(key))) return false;
  EditLockedRow(table, KeyOf(key), [&](TvqTable& t) {
    TvqField& field = SettingField(t, u"Text");
    String text = field.GetAsString();
    if (!change(text)) return false;
    field.SetAsString(text);
    return true;
  });
  return true;
}

// Number 85 has no case of its own in SpecialVoucherNumberMaxLength, so these vouchers may be at
// most 10 characters long.
String TvqDefaultDatabase::GetNextGLWebServiceVoucher() {
  return NextSpecialVoucherNumber(kGLWebServiceVoucher, true);
}

}  // namespace brennic
