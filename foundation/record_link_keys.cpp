#include "foundation/record_link_keys.h"

#include <string>

#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// The electronic VAT results table (GLVATRES).
constexpr int32_t kVatResultsTableId = 8231;
// Sorts after every character that occurs in keys: the upper end of a range.
constexpr char16_t kAfterAll = u'\u00FF';

TTableFileNameFn& Resolver() {
  static TTableFileNameFn fn;
  return fn;
}

String TableFileName(int32_t tableId) {
  if (!Resolver()) throw Exception(u"The table registry is not attached");
  return Resolver()(tableId);
}

String LinkKeyPadded(int32_t value, int width) { return FromAnsi(IntToZeroPad(value, width)); }

String YearMonthDay(TDateTime date) {
  int year, month, day;
  DecodeDate(date, year, month, day);
  return IntToStr(year) + LinkKeyPadded(month, 2) + LinkKeyPadded(day, 2);
}

}  // namespace

void SetTableFileNameResolver(TTableFileNameFn resolver) { Resolver() = std::move(resolver); }

String FormatYearMonthSerial(const String& year, const String& month, const String& serial) {
  return FromAnsi(ZeroPad(ToAnsi(year), 4) + "-" + ZeroPad(ToAnsi(month), 2) + "-" +
                  ZeroPad(ToAnsi(serial), 6));
}

String GlJournalDebugText(int32_t id, bool posted) {
  return (posted ? u"GLJournal posted id:   " : u"GLJournal unposted id: ") + IntToStr(id);
}

String InvoiceDebugText(int32_t id, bool posted) {
  return (posted ? u"Invoice posted id:   " : u"Invoice unposted id: ") + IntToStr(id);
}

String SoPoLineDebugText(int32_t id, int32_t line, bool posted) {
  return (posted ? u"SOPOLINE posted  : " : u"SOPOLINE unposted: ") + IntToStr(id) + u";" +
         IntToStr(line);
}

String GlJournalLineDebugText(int32_t id, int32_t line, bool posted) {
  String key = posted ? u"Gljline posted  :" : u"Gljline unposted:";
  if (id != 0) key += IntToStr(id) + u"-" + IntToStr(line);
  return key;
}

String SoLineDebugText(int32_t id, int32_t line, bool posted, const String& text, char16_t kind) {
  String key = String(u"SO-L/V-") + (posted ? u'P' : u'U') + u":";
  switch (kind) {
    case u'S':
      return key + IntToStr(id) + u"/" + IntToStr(line) + u"->" + text;
    case u'V':
      return key + text + u"->" + IntToStr(id) + u"/" + IntToStr(line);
    case u'R':
      return key + text + u"->";
    case u'T':
      return key + text + u"->" + kAfterAll;
    default:
      return key;
  }
}

String SoVehicleDebugText(const String& text, char16_t kind, TDateTime date) {
  const String key = u"SOVEHICLE->";
  switch (kind) {
    case u'A':
      return key + YearMonthDay(date);
    case u'K':
      return key + text;
    case u'R':
      return key + text + u"-";
    case u'T':
      return key + text + u"-" + kAfterAll;
    case u'V':
      return key + text + u"-" + YearMonthDay(date);
    default:
      return key;
  }
}

String TableLineDebugText(int32_t id, const String& text) {
  return TableFileName(kVatResultsTableId) + u"-" + IntToStr(id) + u"-" + text;
}

String TableRecordDebugText(int32_t recordId, int32_t tableId) {
  return TableFileName(tableId) + u"-" + IntToStr(recordId);
}

}  // namespace brennic
