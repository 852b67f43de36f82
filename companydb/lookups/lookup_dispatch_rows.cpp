// The dispatch table of the lookup descriptions (lookup_dispatch_rows.h).
#include "companydb/lookups/lookup_dispatch_rows.h"

#include "companydb/default_database.h"

namespace brennic::lookups {
namespace {

// Turns a member function into a plain function of the DescribeValue type. The member is a
// template argument, not a stored pointer, so each instantiation has its own address and can stand
// in a constexpr table. With CompanyName as the argument, a call with a database and a value runs
// database.CompanyName(value). Only a non-const member that takes exactly one const String& and
// returns String fits; a second parameter rules a member out even when it has a default, because
// the default is not part of the function's type.
template <String (TvqDefaultDatabase::*Describe)(const String&)>
String Call(TvqDefaultDatabase& database, const String& value) {
  return (database.*Describe)(value);
}

// The rows are grouped by what they describe and not sorted by id: 10377 and 10569 stand between
// 8448 and 8449 because all three customer views share CustomerName. A search must therefore not
// assume ascending ids. Several ids may name one member, as 4134 and 12036 do with CompanyName,
// but an id stands in one row only, and in only one of the three lists of this namespace. A view
// whose description starts to need the table, the field or the record id no longer fits here and
// belongs with kArgumentViewIds.
constexpr SimpleDispatchRow kSimpleRows[] = {
    {4134, &Call<&TvqDefaultDatabase::CompanyName>},
    {12036, &Call<&TvqDefaultDatabase::CompanyName>},
    {8255, &Call<&TvqDefaultDatabase::GLBankTransactionKeyDescription>},
    {8448, &Call<&TvqDefaultDatabase::CustomerName>},
    {10377, &Call<&TvqDefaultDatabase::CustomerName>},
    {10569, &Call<&TvqDefaultDatabase::CustomerName>},
    {8449, &Call<&TvqDefaultDatabase::CustomerGroupName>},
    {8450, &Call<&TvqDefaultDatabase::ARLedgerCodesName>},
    {8451, &Call<&TvqDefaultDatabase::ARDelivererName>},
    {8452, &Call<&TvqDefaultDatabase::ARDeliveryTermsName>},
    {8453, &Call<&TvqDefaultDatabase::ARDeliveryModesName>},
    {8454, &Call<&TvqDefaultDatabase::ARPaymentTermsName>},
    {8455, &Call<&TvqDefaultDatabase::ARPaymentModesName>},
    {8456, &Call<&TvqDefaultDatabase::ARInterestTermName>},
    {8457, &Call<&TvqDefaultDatabase::ARTermsOfCollectionName>},
    {8484, &Call<&TvqDefaultDatabase::ARBankServiceIDName>},
    {8485, &Call<&TvqDefaultDatabase::ARPayerGName>},
    {8502, &Call<&TvqDefaultDatabase::ARDoctorName>},
    {8704, &Call<&TvqDefaultDatabase::VendorName>},
    {8705, &Call<&TvqDefaultDatabase::VendorGroupName>},
    {8969, &Call<&TvqDefaultDatabase::RegisterName>},
    {9015, &Call<&TvqDefaultDatabase::SOVehicleDescription>},
    {9016, &Call<&TvqDefaultDatabase::SOVehicleInspectionCodeDescription>},
    {9216, &Call<&TvqDefaultDatabase::ItemCodeName>},
    {9220, &Call<&TvqDefaultDatabase::ItemGroupName>},
    {9221, &Call<&TvqDefaultDatabase::WarehouseName>},
    {9495, &Call<&TvqDefaultDatabase::POjTypesName>},
    {9728, &Call<&TvqDefaultDatabase::JobName>},
    {9737, &Call<&TvqDefaultDatabase::PjPhaseName>},
    {9738, &Call<&TvqDefaultDatabase::PjTaskName>},
    {9995, &Call<&TvqDefaultDatabase::PrGeneralPaymentCodeDescription>},
    {9996, &Call<&TvqDefaultDatabase::PrPayHeadDescription>},
    {10022, &Call<&TvqDefaultDatabase::PrKauptryggingDescription>},
    {10049, &Call<&TvqDefaultDatabase::PrShipName>},
    {10051, &Call<&TvqDefaultDatabase::PrFishermenRankDescription>},
    {10242, &Call<&TvqDefaultDatabase::Dim1Name>},
    {10243, &Call<&TvqDefaultDatabase::Dim2Name>},
    {10244, &Call<&TvqDefaultDatabase::Dim3Name>},
    {10248, &Call<&TvqDefaultDatabase::AccountPeriodName>},
    {10250, &Call<&TvqDefaultDatabase::EmployeeName>},
    {10251, &Call<&TvqDefaultDatabase::SalesPersonName>},
    {10270, &Call<&TvqDefaultDatabase::PurchasePersonName>},
    {10284, &Call<&TvqDefaultDatabase::GeJobTitleDescription>},
    {10311, &Call<&TvqDefaultDatabase::GeReasonCodeName>},
    {10327, &Call<&TvqDefaultDatabase::GeCalendarTypeName>},
    {10592, &Call<&TvqDefaultDatabase::OrGrantDenialCodeName>},
    {10608, &Call<&TvqDefaultDatabase::ORCourseName>},
    {10609, &Call<&TvqDefaultDatabase::ORGraduationName>},
    {10610, &Call<&TvqDefaultDatabase::ORInstitutionName>},
    {10614, &Call<&TvqDefaultDatabase::ORFeeTypeName>},
    {10624, &Call<&TvqDefaultDatabase::ORFeeHeadName>},
    {11008, &Call<&TvqDefaultDatabase::DoSupporterName>},
    {11012, &Call<&TvqDefaultDatabase::DoFundName>},
    {11016, &Call<&TvqDefaultDatabase::DoAppealName>},
    {11019, &Call<&TvqDefaultDatabase::ORFundGroupName>},
    {11030, &Call<&TvqDefaultDatabase::DoGroupName>},
    {11271, &Call<&TvqDefaultDatabase::CRCampaignName>},
    {11272, &Call<&TvqDefaultDatabase::CRGroupName>},
    {11345, &Call<&TvqDefaultDatabase::EMBookingName>},
    {11352, &Call<&TvqDefaultDatabase::EMLocationName>},
    {11375, &Call<&TvqDefaultDatabase::EMCourseName>},
    {12032, &Call<&TvqDefaultDatabase::PostCodeName>},
    {12033, &Call<&TvqDefaultDatabase::CountryName>},
    {12038, &Call<&TvqDefaultDatabase::RSK104Name>},
    {12039, &Call<&TvqDefaultDatabase::VqMenuDescription>},
    {12042, &Call<&TvqDefaultDatabase::BankName>},
    {12043, &Call<&TvqDefaultDatabase::CountyName>},
    {12046, &Call<&TvqDefaultDatabase::CurrencyName>},
    {12052, &Call<&TvqDefaultDatabase::IStarf95Name>},
    {12053, &Call<&TvqDefaultDatabase::Isat95Name>},
    {12054, &Call<&TvqDefaultDatabase::LifeyrissjodirName>},
    {12055, &Call<&TvqDefaultDatabase::StettarfelogName>},
    {12063, &Call<&TvqDefaultDatabase::LandNumberDescription>},
    {12090, &Call<&TvqDefaultDatabase::RSK408Name>},
    {12091, &Call<&TvqDefaultDatabase::IscedName>},
    {12100, &Call<&TvqDefaultDatabase::BankTransactionKeyDescription>},
    {12102, &Call<&TvqDefaultDatabase::MembershipName>},
    {12112, &Call<&TvqDefaultDatabase::Isat2008Name>},
    {12118, &Call<&TvqDefaultDatabase::LandingHarbourDescription>},
    {12119, &Call<&TvqDefaultDatabase::LandingGroupDescription>},
    {12120, &Call<&TvqDefaultDatabase::FishTypeDescription>},
    {12121, &Call<&TvqDefaultDatabase::FishingMethodDescription>},
    {12127, &Call<&TvqDefaultDatabase::FarmNumberDescription>},
    {12145, &Call<&TvqDefaultDatabase::ShipName>},
    {12150, &Call<&TvqDefaultDatabase::CustomsStorageLocation>},
    {21761, &Call<&TvqDefaultDatabase::RcMachineName>},
    {21763, &Call<&TvqDefaultDatabase::BatchNumberInfo>},
};

// These rows carry a class name as text, so a misspelt name still compiles, unlike a wrong member
// name in kSimpleRows. Keep the spelling exactly, including the uneven capitals such as In and IN.
// Two views may share a class, as 9219 and 9263 do with _TTableInUnits, and the order is again not
// ascending: 9263 comes before 9255.
constexpr GenericDispatchRow kGenericRows[] = {
    {9217, u"_TTableInSalesLedgerCodes"},
    {9218, u"_TTableINPurchaseLedgerCodes"},
    {9219, u"_TTableInUnits"},
    {9263, u"_TTableInUnits"},
    {9255, u"_TTableINVariationGroup"},
    {10241, u"_TTableGETaxCodes"},
    {10289, u"_TTableGERuleHead"},
    {10306, u"_TTableGeRoundingRule"},
    {11274, u"_TTableCRCampaignType"},
    {11349, u"_TTableEMPriceSetup"},
    {12069, u"_TTableCustCode"},
};

// Only ids are listed, with no function beside them, so an entry describes nothing by itself and
// has to change together with the code that handles the id. Views 8192 and 8201 show why the value
// is not enough: DescribeFundAccount also reads the table's class, the field's name and the row's
// record id, and the same account number can get its name from another company's books. The ids
// are not in ascending order here either.
constexpr int32_t kArgumentViewIds[] = {
    8192, 8201, 8194, 8198, 8204, 8253, 8461, 8505, 8506, 8507, 9022, 9225, 9745, 9987, 10067,
    10324, 10336, 10345, 10388, 10576, 10577, 10587, 11347, 11355, 11356, 11357, 11358, 11359,
    11362, 12085, 13568, 13569,
};

}  // namespace

// The span points straight at the constexpr array, which lives for the whole run, so a caller may
// keep it and nothing is copied. The array is initialized at compile time and can be read even
// while other static objects are being constructed. Its length follows the array, so a new row
// needs no count changed.
std::span<const SimpleDispatchRow> SimpleDispatchRows() { return kSimpleRows; }
std::span<const GenericDispatchRow> GenericDispatchRows() { return kGenericRows; }
std::span<const int32_t> ArgumentDispatchViewIds() { return kArgumentViewIds; }

}  // namespace brennic::lookups
