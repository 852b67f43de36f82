// The purchasing and county lookups that no row of the lookup data describes: goods receipts and
// purchase orders open or posted, the goods receipt of a vendor's invoice, goods-receipt lines,
// and the county of a zip code.
#include "companydb/default_database.h"
#include "companydb/exists_lookup.h"
#include "companydb/generated/po_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

TvqTable& JournalHeads(TvqDefaultDatabase& database, bool posted) {
  return posted ? tables::PPostedOrderJournalHeadTable(database)
                : tables::POrderJournalHeadTable(database);
}

// The zip code that stands for the county of zipCode; texts are compared by character code, so
// "1000" lies between "100" and "169".
String CountyZipCode(const String& zipCode) {
  struct Span {
    const char16_t* from;
    const char16_t* to;
    const char16_t* county;
  };
  static constexpr Span kSpans[] = {{u"100", u"169", u"101"},
                                    {u"200", u"209", u"200"},
                                    {u"210", u"219", u"210"},
                                    {u"220", u"224", u"220"}};
  for (const Span& span : kSpans) {
    if (zipCode >= String(span.from) && zipCode <= String(span.to)) return span.county;
  }
  return zipCode;
}

}  // namespace

bool TvqDefaultDatabase::PoJournalExists(int32_t poJournalFixedNumber, bool posted,
                                         bool raiseIfNot) {
  const bool found =
      lookups::FindExact(JournalHeads(*this, posted), 8, {Variant::Integer(poJournalFixedNumber)});
  return ExistsAnswer(found, raiseIfNot, [] {
    return lookups::CatalogueCaption(u"Vörumóttaka með fastnúmer", 3019482);
  }, IntToStr(poJournalFixedNumber));
}

bool TvqDefaultDatabase::PoJournalIDExists(int32_t recordId, bool posted, bool raiseIfNot) {
  const bool found = lookups::FindExact(JournalHeads(*this, posted), 0, {Variant::Integer(recordId)});
  return ExistsAnswer(found, raiseIfNot, [] {
    return lookups::CatalogueCaption(u"Vörumóttaka með hausnúmer", 3021397);
  }, IntToStr(recordId));
}

bool TvqDefaultDatabase::PoPurchaseOrderExist(const String& vendor, int32_t purchaseOrderNumber,
                                              bool posted, bool raiseIfNot) {
  TvqTable& heads = posted ? tables::POPHeadTable(*this) : tables::POHeadTable(*this);
  const bool found =
      lookups::FindExact(heads, 1, {Variant::Str(vendor), Variant::Integer(purchaseOrderNumber)});
  return ExistsAnswer(found, raiseIfNot, [] {
    return lookups::CatalogueCaption(u"Innkaupapöntun", 3021398);
  }, IntToStr(purchaseOrderNumber));
}

bool TvqDefaultDatabase::PoJournalExists(const String& vendor, const String& invoiceNumber,
                                         int32_t andNotThatRecordId, bool raiseIfNot) {
  TvqTable& heads = tables::POrderJournalHeadTable(*this);
  bool found = lookups::FindExact(heads, 1, {Variant::Str(vendor), Variant::Str(invoiceNumber)});
  // A goods receipt does not clash with itself.
  if (found && andNotThatRecordId != 0) {
    found = lookups::FieldInteger(heads, u"RecordId") != andNotThatRecordId;
  }
  return ExistsAnswer(found, raiseIfNot, [] {
    return lookups::CatalogueCaption(u"Vörumóttaka lánardrottins - reikningsnúmer", 3018215);
  }, TrimLeftControls(vendor) + u" [" + invoiceNumber + u"]");
}

bool TvqDefaultDatabase::PoJournalLineExists(int32_t poJournalFixedNumber,
                                             int32_t lineFixedSeqNumber, bool posted,
                                             bool raiseIfNot) {
  TvqTable& lines = posted ? tables::PPostedOrderJournalLineTable(*this)
                           : tables::POrderJournalLineTable(*this);
  const bool found = lookups::FindExact(
      lines, 8, {Variant::Integer(poJournalFixedNumber), Variant::Integer(lineFixedSeqNumber)});
  return ExistsAnswer(found, raiseIfNot, [posted] {
    return lookups::CatalogueCaption(u"%s Vörumóttaka", 3045934,
                                     {String(posted ? u"Posted" : u"")});
  }, u"POJournalFixedNumber: " + IntToStr(poJournalFixedNumber) +
         u" LineFixedSeqNumber:" + IntToStr(lineFixedSeqNumber));
}

bool TvqDefaultDatabase::CountyPostCodeExists(const String& zipCode, bool raiseIfNot) {
  static_cast<void>(raiseIfNot);
  TvqTable& counties = tables::CountyTable(*this);
  counties.SetIndexNumber(1);
  counties.ClearFilter();
  counties.CancelRange();
  const RangeWalk cancelRange(counties);
  const FilterWalk clearFilter(counties);
  counties.Filter(counties.vqFieldByName(u"ZipCode"), Variant::Str(zipCode), Eq, false);
  counties.SetFiltered(true);
  counties.First();
  return !counties.Eof();
}

String TvqDefaultDatabase::CountyFromPostCode(const String& zipCode) {
  if (!CountyPostCodeExists(CountyZipCode(zipCode), false)) return String();
  return lookups::FieldText(tables::CountyTable(*this), u"Code");
}

}  // namespace brennic
