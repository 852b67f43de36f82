// The calculated fields of the grant application head: their names, labels, types and sizes,
// and the amounts that take the company's decimals.
#pragma once

namespace brennic {

class TTableORApplicationHead;

// Adds every calculated field of the head except _HasLinkFiles (see OpenWithLinkFieldsField).
void AddApplicationHeadCalcFields(TTableORApplicationHead& head);

inline constexpr const char16_t* kApplicationHeadAmountFields[] = {
    u"TotalAmount", u"ApplicationAmount", u"PaymentAmount",  u"TaxAmount",
    u"PersonalAllowanceAmount", u"MembershipFee", u"DiffAmount", u"CostAmount",
    u"TotalAmountWithCost"};

}  // namespace brennic
