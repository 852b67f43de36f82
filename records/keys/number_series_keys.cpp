// The number series by id. Persistent: counter rows are stored under these keys, so never
// change one.
#include "records/keys/control_keys.h"
#include "records/keys/key_tables.h"

namespace brennic {
namespace {

constexpr NumberSeriesRow kSeries[] = {
    {1, u"SO-INVOICENUMBER", u"Current Sales Orders Invoicenumber"},
    {2, u"AR-BSSNUMBER", u"Current Bank Service System Number"},
    {3, u"AR-SETTLEMENTID", u"Current AR settlement id"},
    {4, u"AR-SETTLEMENTGROUPID", u"Current AR group settlement id"},
    {5, u"AP-SETTLEMENTID", u"Current AP settlement id"},
    {6, u"AP-SETTLEMENTGROUPID", u"Current AP group settlement id"},
    {7, u"GE-FORMSID", u"Current form id"},
    {8, u"AR-STATEMENTNUMBER", u"Current AR Statement number"},
    {9, u"AR-INTERESTNOTENUMBER", u"Current AR Interestnote number"},
    {10, u"AP-INVOICEID", u"Current AP Invoice Register number"},
    {11, u"SKI-PAYMENTNUMBER", u"Current SKI payment number"},
    {12, u"PJ-DIRECTSEQUENCENUMBER", u"Current Pj Direct Sequence Number"},
    {13, u"AR-GIRONUMBER", u"Current AR Giro Number"},
    {14, u"SO-QUOTATIONNUMBER", u"Current Quotation Number"},
    {15, u"SO-BACKORDERNUMBER", u"Current Back Order Number"},
    {16, u"SO-RECURRINGORDERNUMBER", u"Current Recurring Order Number"},
    {17, u"GL-FIRSTRECORDIDNUMBER",
     u"If other than 0 then this number will become the first recordid number"},
    {18, u"EDI-OUTSERIALNUMBER", u"Current EDI out serial number"},
    {19, u"IN-FIRSTRECORDIDNUMBER",
     u"If other than 0 then this number will become the first recordid number"},
    {20, u"PO-CUSTCODENUMBER", u"Current custom code number"},
    {21, u"SKI-TAXCALCULATIONID", u"Current SKI Tax Calculation Id"},
    {22, u"EMAIL-OUTBOXNUMBER", u"Current EMail Outbox Number"},
    {23, u"EMAIL-INBOXNUMBER", u"Current EMail Inbox Number"},
    {24, u"ME-SKILAGREINNUMBER", u"current skilagrein number"},
    {25, u"PO-PURCHASEORDERNUMBER", u"Current PurchaseOrder Number"},
    {26, u"EDI-INSERIALNUMBER", u"Current EDI in serial number"},
    {27, u"SO-REGISTRATIONNUMBER", u"Current Registration Number"},
    {28, u"AR-NONEXISTINGCLAIMNUMBER", u"Current non existing claim number"},
    {29, u"GE-RECEIVENUMBER", u"Current general receivenumber"},
    {30, u"IN-FABRICATIONNUMBER", u"Current fabrication number"},
    {31, u"AR-COLLECTIONLETTERNUMBER", u"Current collection letter number"},
    {32, u"AR-MFNUMBER", u"Current Midt Factoring Claim Number"},
    {33, u"AR-MFBATCHNUMBER", u"Current Midt Factoring Batch Number"},
    {34, u"AR-MFCUSTOMERBATCHNUMBER", u"Current Midt Factoring Customer Batch Number"},
    {35, u"SKI-NEXTAPPLICATIONNUMBER", u"Current Application number"},
    {36, u"GLBANKTRANSUNIQUENUMBER", u""},
    {37, u"AP-PAYMENTNUMBER", u"Current AP payment number"},
    {38, u"PJ-SPECIALPOSTNUMBER", u"Current PJ special post number"},
    {39, u"OR-CURRENTBATCHID", u"Current OR Batchid"},
    {40, u"OR-APPLICATIONNUMBER", u"Current OR Application number"},
    {42, u"OR-TAXCALCULATIONID", u""},
    {43, u"AP-INTERESTNOTENUMBER", u"Current AP Interestnote number"},
    {44, u"OR-SUBSCRIPTIONBATCHKEY", u""},
    {45, u"GE-CRMLTProspects", u""},
    {46, u"GE-CRMLTCustomers", u""},
    {47, u"GE-CRMLTSupporter", u""},
    {48, u"GE-CRMLTEmployees", u""},
    {49, u"GE-CRMLTVendors", u""},
    {50, u"GE-CRMLTWorkPlace", u""},
    {51, u"GE-CRMLTPerson", u""},
    {52, u"GE-CRMLTBeneficiary", u""},
    {53, u"GE-CRMLTRelative", u""},
    {54, u"GE-CRMLTWorkOrganisation", u""},
    {55, u"GE-CRMLTSubscriptor", u""},
    {56, u"GE-CRMLTMember", u""},
    {57, u"EM-HotelBookingNumber", u""},
    {64, u"EM-GeneralBookingNumber", u""},
    {65, u"APAR-SettlementId", u"Current APAR Settlement Id"},
    {66, u"SO-DISTRIBUTIONNUMBER", u"Current SO Distribution number"},
    {67, u"EM-ResourceNumber", u""},
    {68, u"INWOPBULKID", u""},
    {69, u"INWAREHOUSETRANSFERBULKID", u""},
    {70, u"INWAREHOUSEINVENTORYBULKID", u""},
    {71, u"INWAREHOUSEINVENTORYCOUNTBULKID", u""},
    {72, u"EM-ConferenceBookingNumber", u""},
    {73, u"EM-EventBookingNumber", u""},
    {74, u"EM-RESERVATIONNUMBER", u""},
    {75, u"SO-UndispatchedSalesOrderNumber", u""},
    {76, u"SOBUILDFROMXMLWORKINGORPRINT", u""},
    {77, u"GERECEIVEHEADRECORDID", u""},
    {78, u"SO-PRESCRIPTIONNUMBER", u""},
    {79, u"GE-CARAUTONUMBERID", u""},
    {80, u"PO-APIUNIQID", u""},
    {81, u"SO-EXPORTREPORTNUMBER", u"Current SO ExportReport number"},
    {82, u"OR-MEMBERSHIPAPPLICATIONNUMBER", u"Current OR Membership application number"},
    {83, u"OR-MEETINGNUMBER", u"Current OR Meeting number"},
    {84, u"EVATICA-DATABASELOCK", u""},
    {85, u"SO-CLAIMNOTENUMBER", u""},
    {86, u"SO-GIFTVOUCHERNUMBER", u""},
    {87, u"INVENTORYCOSTADJUSTMENTBULKID", u""},
    {88, u"GE-PAYMENTBATCHLOCK", u""},
    {90, u"GL-BANKSETTLEMENTID", u""},
    {119, u"OR-MULTIJOURNALBOOKING", u""},
    {177, u"AR-VEHICLE", u""},
    {20515, u"HANDLE-CURRENT-CHECK-SEQ", u""},
};
static_assert(IsStrictlyAscending<NumberSeriesRow>(kSeries));

// The key search looks at these ids only, in ascending order.
constexpr int32_t kFirstSearchedId = 1;
constexpr int32_t kLastSearchedId = 90;

}  // namespace

std::span<const NumberSeriesRow> NumberSeriesRows() { return kSeries; }

String GetGeNumbersKey(int32_t id) {
  const NumberSeriesRow* row = FindById<NumberSeriesRow>(kSeries, id);
  return row ? String(row->key.substr(0, kSettingKeyLength)) : String();
}

String GetGeNumbersDescription(int32_t id) {
  const NumberSeriesRow* row = FindById<NumberSeriesRow>(kSeries, id);
  return row ? String(row->description) : String();
}

String FindGeNumbersDescription(std::u16string_view key) {
  for (int32_t id = kFirstSearchedId; id <= kLastSearchedId; ++id) {
    if (GetGeNumbersKey(id) == key) return GetGeNumbersDescription(id);
  }
  return String();
}

}  // namespace brennic
