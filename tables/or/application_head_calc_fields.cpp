/*
 * Holds the grant application head's calculated fields as one table and adds them to the head in
 * that order, each with its label looked up in the message catalogue. The values come later, from
 * the head's look-ups, which find the fields by name.
 */
#include "tables/or/application_head_calc_fields.h"

#include "db/field/field.h"
#include "foundation/messages.h"
#include "tables/or/application_head_table.h"

namespace brennic {
namespace {

struct ApplicationHeadCalcField {
  const char16_t* name;
  const char16_t* label;
  int32_t labelId;
  TFieldType type;
  int32_t size;
};
// The names are the link to DoLookupFields, so one changed here must change there too. It builds
// NeedAttachment1 to NeedAttachment4 from a counter and writes those four, NeedDocuments and
// NeedAttachmentData without testing for null, so they have to stay in the list.
constexpr ApplicationHeadCalcField kApplicationHeadCalcFields[] = {
    {u"GrantDescription", u"Lýsing styrks", 3022789, ftString, 41},
    {u"FundDescription", u"Lýsing sjóðs", 3022790, ftString, 61},
    {u"NeedDocuments", u"Vantar fylgiskjöl", 3022791, ftBoolean, 1},
    {u"NeedAttachmentData", u"Þarf fylgigögn", 3029331, ftBoolean, 1},
    {u"NeedAttachment1", u"Vantar fylgiskjal 1", 3027857, ftBoolean, 1},
    {u"NeedAttachment2", u"Vantar fylgiskjal 2", 3027858, ftBoolean, 1},
    {u"NeedAttachment3", u"Vantar fylgiskjal 3", 3027859, ftBoolean, 1},
    {u"NeedAttachment4", u"Vantar fylgiskjal 4", 3027860, ftBoolean, 1},
    {u"TaxAmount", u"Staðgreiðsla", 3024130, ftFloat, 8},
    {u"PersonalAllowanceAmount", u"Persónuafsláttur", 3024131, ftFloat, 8},
    {u"MembershipFee", u"Félagsgjald", 3024476, ftFloat, 8},
    {u"PaymentAmount", u"Greiðsluupphæð", 3024132, ftFloat, 8},
    {u"DiffAmount", u"Mismunur", 3024133, ftFloat, 8},
    {u"MemberShip", u"Aðildarfélag", 3026568, ftString, 11},
    {u"CostAmount", u"Kostnaður", 3029302, ftFloat, 8},
    {u"TotalAmountWithCost", u"Samtals upphæð", 3029332, ftFloat, 8},
    {u"FirstPaymentDate", u"Greiðsludagur", 3029963, ftDate, 4},
    {u"TravelCostPercent", u"Hlutfall ferðakostnaðar", 3050601, ftFloat, 8},
    {u"ExtraMark", u"Merkja", 3054650, ftBoolean, 1},
    {u"MemoForCommunication", u"Skilaboð til vefsíðu", 3047592, ftString, 2001},
    {u"UnreadCommunication", u"Ólesin skilaboð", 3050292, ftBoolean, 1},
    {u"WorkPointId", u"Workpoint id", 3054651, ftString, 12},
    {u"LastORDateTo", u"Dag. síð. skilagr.", 3054935, ftDateTime, 8},
};

}  // namespace

void AddApplicationHeadCalcFields(TTableORApplicationHead& head) {
  for (const ApplicationHeadCalcField& f : kApplicationHeadCalcFields) {
    // The label is resolved when the field is added, with the text in the table passed along with
    // its catalogue number.
    head.AddLookupField(f.name, FormatCatalogMessage(f.label, {}, f.labelId), f.type, f.size,
                        nullptr, false, 0, 0);
  }
}

}  // namespace brennic
