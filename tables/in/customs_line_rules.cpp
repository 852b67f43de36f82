#include "tables/in/customs_line_rules.h"

#include "companydb/default_database.h"
#include "companydb/generated/system_tables.h"
#include "db/field/field.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/items_table.h"

namespace brennic {
namespace {

constexpr int32_t kMiscByLine = 0;

}  // namespace

bool RateRowExists(TvqTable& custMisc, const String& tariff, const String& rateCode) {
  custMisc.SetIndexNumber(2);
  return custMisc.Findkey(
      {Variant::Integer(kRateRows), Variant::Str(tariff), Variant::Str(rateCode)});
}

String DefaultRateCode(TvqTable& line, TvqTable& custMisc, const String& euroString,
                       const String& country, const String& tariff) {
  String code = u"A";
  if (euroString.empty()) return code;
  TvqDefaultDatabase& company = DefaultDatabase(line);
  if (company.CountryExists(country, false)) {
    code = tables::CountryTable(company).vqFieldByName(u"CCode2")->GetAsString();
  }
  if (!RateRowExists(custMisc, tariff, code)) code = u"A";
  return code;
}

void ApplyRate(TvqTable& custMisc, const String& tariff, const String& rateCode, TvqField& percent,
               TvqField& amount) {
  const bool found = RateRowExists(custMisc, tariff, rateCode);
  percent.SetAsFloat(found ? custMisc.vqFieldByName(u"RatePercent")->GetAsFloat() : 0);
  amount.SetAsFloat(found ? custMisc.vqFieldByName(u"RateAmount")->GetAsFloat() : 0);
}

void ApplyLineRate(TvqTable& line, TvqTable& custMisc, const String& euroString, bool newCode) {
  const String tariff = line.vqFieldByName(u"CustItemCode")->GetAsString();
  TvqField& rateCode = *line.vqFieldByName(u"CustRateCode");
  if (newCode) {
    rateCode.SetAsString(DefaultRateCode(line, custMisc, euroString,
                                         line.vqFieldByName(u"CountryCode")->GetAsString(), tariff));
  }
  ApplyRate(custMisc, tariff, rateCode.GetAsString(), *line.vqFieldByName(u"CustRatePercent"),
            *line.vqFieldByName(u"CustomTaxQuantityTax"));
}

bool HasAlcoholRow(TvqTable& custMisc, const String& tariff) {
  bool alcohol = false;
  ForEachTreatmentRow(custMisc, tariff, [&](const String& code) {
    if (!code.empty() && code[0] == u'V') alcohol = true;
  });
  return alcohol;
}

void ShowLineMisc(TvqTable& line, TvqTable& misc) {
  const int32_t headId = line.vqFieldByName(u"HeadId")->GetAsInteger();
  if (headId == 0) return;
  const std::vector<Variant> key = {
      Variant::Integer(headId),
      Variant::Integer(line.vqFieldByName(u"SequenceNumber")->GetAsInteger())};
  misc.SetIndexNumber(kMiscByLine);
  misc.SetRange(key, key);
  struct RangeEnd {
    TvqTable& table;
    ~RangeEnd() { table.CancelRange(); }
  } rangeEnd{misc};
  misc.First();
  if (misc.Eof()) return;
  for (const char16_t* name : {u"TypeOfId", u"Code", u"MiscAmount1", u"MiscAmount2"}) {
    line.vqFieldByName(String(name) + u"_", true)
        ->SetAsString(misc.vqFieldByName(name)->GetAsString());
  }
}

void DeleteLineRows(TvqTable& rows, int32_t headId, int32_t sequenceNumber) {
  rows.DisableControls();
  rows.SetIndexNumber(kMiscByLine);
  rows.SetRange({Variant::Integer(headId), Variant::Integer(sequenceNumber)},
                {Variant::Integer(headId), Variant::Integer(sequenceNumber)});
  struct RangeEnd {
    TvqTable& table;
    ~RangeEnd() {
      table.CancelRange();
      table.EnableControls();
    }
  } rangeEnd{rows};
  rows.First();
  while (!rows.Eof()) rows.Delete();
}

InItemObject& PositionLineItem(TTableINItems* items, const String& code, const String& className) {
  if (items == nullptr || !items->Active()) {
    throw Exception(u"fInItemsTable = NIL, need " + className + u".Open first");
  }
  InItemObject& item = *items->Obj();
  if (CompareTextIcelandic(item.ItemCode()->GetAsString(), code) == 0) return item;
  items->SetIndexNumber(inventory::kItemsByCode);
  bool found = items->Findkey({Variant::Str(code)});
  if (!found && !code.empty() && items->LookupInBarcode()) {
    items->SetIndexNumber(inventory::kItemsByAlias);
    found = items->Findkey({Variant::Str(code)}) && !item.Inactive()->GetAsBoolean();
  }
  if (!found) items->ClearRecordBuffer();
  return item;
}

}  // namespace brennic
