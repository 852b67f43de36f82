// The possible values of a CRM attribute: found by the attribute's input type on the index of
// that type, and named in the not-found text in the form of that type.
#include <iterator>

#include "companydb/default_database.h"
#include "companydb/generated/cr_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/not_found_captions.h"
#include "foundation/date_texts.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/stock_messages.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

// Per input type (text, whole number, number, date): the caption of the missing value and the
// id of the text that names the attribute after it.
struct ValueCaption {
  const char16_t* caption;
  int32_t captionId;
  int32_t attributeTextId;
};
constexpr ValueCaption kValueCaptions[] = {
    {u"Textagildi", 3021384, 3021385},
    {u"Heiltölugildi", 3021390, 3021391},
    {u"Tölugildi", 3021388, 3021389},
    {u"Dagsetning", 3021386, 3021387},
};
constexpr int32_t kFirstValueIndex = 2;  // the index of text values; the other types follow

String ValueText(int32_t inputType, const Variant& value) {
  switch (inputType) {
    case 1:
      return IntToStr(value.AsInteger());
    case 2:
      return FromAnsi(FormatFloatText(2, false, true, value.AsDouble()));
    case 3:
      return FromAnsi(DateRecToStr(static_cast<uint32_t>(value.AsInteger())));
    default:
      return value.AsString();
  }
}

}  // namespace

int32_t TvqDefaultDatabase::CRAttributePossibleValueIndex(int32_t crAttributeInputType) {
  if (crAttributeInputType < 0 ||
      crAttributeInputType >= static_cast<int32_t>(std::size(kValueCaptions))) {
    throw Exception(u"No index for CRAttributeInputType " + IntToStr(crAttributeInputType));
  }
  return kFirstValueIndex + crAttributeInputType;
}

int32_t TvqDefaultDatabase::CRAttributePossibleValueExists(const String& number,
                                                           const Variant& value, bool raiseIfNot) {
  if (!CRAttributeExists(number, raiseIfNot)) return 0;
  TvqTable& heads = tables::CRAttributeHeadTable(*this);
  const int32_t inputType = lookups::FieldInteger(heads, u"AttributeTypeInput");
  const int32_t headId = lookups::FieldInteger(heads, u"RecordId");
  TvqTable& values = tables::CRAttributePossibleValueTable(*this);
  int32_t sequenceNumber = 0;
  if (lookups::FindExact(values, CRAttributePossibleValueIndex(inputType),
                         {Variant::Integer(headId), value})) {
    sequenceNumber = lookups::FieldInteger(values, u"SequenceNumber");
  }
  if (sequenceNumber == 0 && raiseIfNot) {
    const ValueCaption& caption = kValueCaptions[inputType];
    throw Exception(
        FormatNotExistsMessage(lookups::CatalogueCaption(caption.caption, caption.captionId),
                               ValueText(inputType, value)) +
        FormatCatalogMessage(u" fyrir eiginleika \"%s\"", {number}, caption.attributeTextId));
  }
  return sequenceNumber;
}

}  // namespace brennic
