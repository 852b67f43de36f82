/*
 * Defines, as one constant table, the calculated fields through which a person row shows its
 * subscription link. The person table walks it three times: to add the fields, to set their input
 * limits, views and visibility, and to copy the link's values into them. A new row here is
 * therefore picked up in all three places, provided linkField names an existing column of the link
 * table. Entries marked ByDate or ByIssue are hidden when the company bills the other way.
 */
#include "tables/ge/person_mirror_fields.h"

#include <iterator>

namespace brennic {
namespace {

using B = SubscriptionBilling;

// PERSISTENT: the names are the fields callers and layouts refer to.
constexpr SubscriptionMirrorField kFields[] = {
    {u"GEPLinkQuantity", u"Quantity", ftFloat, 8, u"Fjöldi blaða", 3025509, B::Both, 0, false, false},
    {u"GEPLinkInactive", u"Inactive", ftBoolean, 1, u"Óvirk", 3025513, B::Both, 0, false, false},
    {u"GEPLinkORMemFeeRecordId", u"ORMemFeeRecordId", ftInteger, 4, u"ORFeeHeadId", 3025711, B::Both,
     0, false, false},
    {u"GEPLinkDateFrom", u"DateFrom", ftDate, 4, u"Dagsetning frá", 3025712, B::ByDate, 0, false,
     false},
    {u"GEPLinkDateTo", u"DateTo", ftDate, 4, u"Dagsetning til", 3025713, B::ByDate, 0, false, false},
    {u"GEPLinkSkipInDistribution", u"SkipInDistribution", ftBoolean, 1, u"Sleppa í dreifingu",
     3025714, B::Both, 0, false, false},
    {u"GEPLinkDateNextInvoiced", u"DateNextInvoiced", ftDate, 4, u"Næst reikningsfært", 3025715,
     B::ByDate, 0, false, false},
    {u"GEPLinkSalesPerson", u"SalesPerson", ftString, 13, u"Sölumaður", 3026013, B::Both, 10251,
     false, false},
    {u"GEPLinkReasonCodeId", u"ReasonCodeId", ftString, 5, u"Ástæða", 3026014, B::Both, 10311, false,
     false},
    {u"GePLinkContactInfo", u"ContactInfo", ftString, 41, u"Berist til", 3026069, B::Both, 0, false,
     false},
    {u"GEPLinkCheckSelection1", u"CheckSelection1", ftBoolean, 1, nullptr, 0, B::Both, 0, true,
     false},
    {u"GEPLinkIssueFrom", u"IssueFrom", ftString, 9, u"Tölublað frá", 3029515, B::ByIssue, 0, false,
     true},
    {u"GEPLinkIssueTo", u"IssueTo", ftString, 9, u"Tölublað til (ekki með)", 3029516, B::ByIssue, 0,
     false, true},
    {u"GEPLinkIssueTrialFrom", u"IssueTrialFrom", ftString, 9, u"Tilb. tölublað frá", 3029517,
     B::ByIssue, 0, false, true},
    {u"GEPLinkIssueTrialTo", u"IssueTrialTo", ftString, 9, u"Tilb. tölublað til og með", 3029518,
     B::ByIssue, 0, false, true},
    {u"GEPLinkIssueLast", u"IssueLast", ftString, 9, u"Síðasta tölublað", 3029519, B::ByIssue, 0,
     false, true},
    {u"GEPLinkIssueNextInvoice", u"IssueNextInvoice", ftString, 9, u"Tölub. næst reikningsfært",
     3030155, B::ByIssue, 0, false, true},
    {u"GEPLinkIssueTrialDiscountPercent", u"IssueTrialDiscountPercent", ftFloat, 8,
     u"Tilb. tölub. afsláttur", 3029520, B::ByIssue, 0, false, false},
    {u"GEPLinkInvoiceSeparately", u"InvoiceSeparately", ftBoolean, 1, u"Sér reikningur", 3029977,
     B::Both, 0, false, false},
};

}  // namespace

// The view covers an array with static lifetime, so callers may keep it. Its order is the order in
// which the fields are added, and callers find the fields again by name, not by position. An entry
// without a label gets an empty one, as GEPLinkCheckSelection1 does.
std::span<const SubscriptionMirrorField> SubscriptionMirrorFields() { return kFields; }

}  // namespace brennic
