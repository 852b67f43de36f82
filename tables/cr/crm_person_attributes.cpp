// The attribute texts of a cached party: "[A:1, 2] [B:3]" from its attribute links, and beside
// it the looked-up values with their descriptions.
#include "companydb/default_database.h"
#include "companydb/member_cache_items.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "tables/cr/crm_person_lookup.h"
#include "tables/cr/crm_attribute_tables.h"
#include "tables/cr/crm_attribute_link_table.h"

namespace brennic {
namespace {

// PERSISTENT: the indexes searched and the input types of an attribute's values.
constexpr int32_t kLinkByPartyIndex = 3, kHeadIndex = 0, kLineByHeadIndex = 6;
enum AttributeInput : int32_t { kString = 0, kLongInt = 1, kDouble = 2, kDate = 3 };

using crm::Text;

// An input type outside the four gives an empty text, so such a link adds no value text.
String ValueText(const TvqTable& line, int32_t inputType) {
  switch (inputType) {
    case kString:
      return line.vqFieldByName(u"ValueString")->GetAsString();
    case kLongInt:
      return line.vqFieldByName(u"ValueLongInt")->GetAsString();
    case kDouble:
      return line.vqFieldByName(u"ValueDouble")->GetAsString();
    case kDate:
      return line.vqFieldByName(u"ValueDate")->GetAsString();
    default:
      return String();
  }
}

// The first entry gets no comma. An empty text stays empty, which also keeps the looked-up text
// empty while its field is inactive.
void AppendSeparator(String& text) {
  if (!text.empty()) text += u", ";
}

}  // namespace

// Walks the party's links once and builds both texts as it goes, leaving the current head's
// bracket open until another head or the end closes it. Links to head A with 1 and 2, then to B
// with 3, grow the text as "[A:1", "[A:1, 2", "[A:1, 2] [B:3"; the last bracket is added after the
// loop.
void CrmPersonLookup::AttributeTexts(TCrmItem& item) {
  p.OpenAttributeTables();
  TvqTable& links = *p.fTableCRAttributeLink;
  TvqTable& heads = *p.fTableCRAttributeHead;
  TvqTable& lines = *p.fTableCRAttributeLine;
  // The link's number field pads the number as it stores it.
  const Variant number = Variant::Str(WithoutLeadingBlanks(fNumber));
  const bool withLookup = p.Field(F::AttributesLookup)->Active();
  String attributes, lookups;
  // This start value looks the same as a link whose HeadId is 0, so anyHead tells whether a head
  // has been read yet.
  int32_t lastHead = 0;
  bool anyHead = false;
  links.SetIndexNumber(kLinkByPartyIndex);
  links.FindNearest({Variant::Integer(fLinkType), number}, true);
  // A nearest search can land on another party's row, so type and number are tested on the first
  // row too, and the walk ends at the first row that differs.
  for (; !links.Eof() && links.vqFieldByName(u"CRMLinkType")->GetAsInteger() == fLinkType &&
         links.vqFieldByName(u"CRMNumber")->Compare(number) == 0;
       links.Next()) {
    const int32_t headId = links.vqFieldByName(u"HeadId")->GetAsInteger();
    if (anyHead && headId == lastHead) {
      AppendSeparator(attributes);
      AppendSeparator(lookups);
    } else {
      heads.SetIndexNumber(kHeadIndex);
      // A link to a missing head raises. Cached stores its item only after this method has
      // returned, so no half-filled party gets into the cache.
      if (!heads.Findkey({Variant::Integer(headId)})) {
        throw Exception(FormatCatalogMessage(u"Finn ekki eiginleika með auðkenni %s",
                                             {IntToStr(headId)}, 3021934));
      }
      if (!attributes.empty()) attributes += u"] ";
      attributes += u"[" + Text(heads, u"Attribute") + u":";
      lastHead = headId;
      anyHead = true;
    }
    lines.SetIndexNumber(kLineByHeadIndex);
    if (!lines.Findkey({Variant::Integer(heads.vqFieldByName(u"RecordId")->GetAsInteger()),
                        Variant::Integer(links.vqFieldByName(u"LineId")->GetAsInteger())})) {
      continue;
    }
    const String value =
        ValueText(lines, heads.vqFieldByName(u"AttributeTypeInput")->GetAsInteger());
    attributes += value;
    TvqField& lookupNumber = *links.vqFieldByName(u"LookupNumber");
    // Blank or non-numeric text counts as 0, which means that the line has no look-up table.
    const int32_t lookupTable = StrToIntDef(Text(lines, u"LookupTable"), 0);
    if (!withLookup || lookupTable == 0 || lookupNumber.GetAsString().empty()) continue;
    lookupNumber.Viewid = lookupTable;
    const String head = Text(heads, u"Attribute") + u":";
    // The head is searched for in the text because its first link may bring no looked-up value;
    // its bracket here then opens at a later link.
    if (lookups.find(u"[" + head) == String::npos) {
      if (!lookups.empty()) lookups += u"]";
      lookups += u" [" + head;
    }
    lookups += u"(" + value + u") " + lookupNumber.GetAsString() + u"->" +
               p.Company().LookupDescription(&links, &lookupNumber, lookupNumber.GetAsString(),
                                             TvqRecordIdValue{}, lookupTable);
  }
  if (!attributes.empty()) item.Attributes = attributes + u"]";
  if (!lookups.empty()) item.AttributesLookup = lookups + u"]";
}

}  // namespace brennic
