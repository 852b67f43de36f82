// The rows of the step table. Persistent: see step_catalogue.h.
#include <array>

#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_catalogue.h"
#include "upgrade/steps/step_company_tables.h"

namespace brennic {
namespace {

constexpr bool kOwn = true;
constexpr bool kNone = false;
constexpr bool kFiles = true;  // copies, renames or re-indexes files
constexpr bool kNoFiles = false;
namespace st = step_tables;
using enum TStepFailure;

// Progress texts: phase captions and per-row texts with their message ids.
constexpr TStepProgressText kTexts252[] = {
    {3037708, u"Birgðahreyfingar...", true},
    {3037709, u"Skoða færslur...", false},
};
constexpr TStepProgressText kTexts286[] = {
    {3033900, u"Smíða lykla á bókanir...", true},
};
constexpr TStepProgressText kTexts294[] = {
    {3039925, u"Gagnabreyti UBL skráarnöfnum", true},
};
constexpr TStepProgressText kTexts300[] = {
    {3040320, u"VSK breytingar 2015", true},
};
constexpr TStepProgressText kTexts306[] = {
    {3040715, u"Uppfæri bunkanúmer á greiðslubunkum", true},
};
constexpr TStepProgressText kTexts315[] = {
    {3041051, u"Uppfæri kostnaðarstað", true},
};
constexpr TStepProgressText kTexts337[] = {
    {3042133, u"Uppfæri bókunarskilgreiningar", true},
};
constexpr TStepProgressText kTexts344[] = {
    {3043066, u"Leiðrétti hreyfingar seríalnúmera.", true},
};
constexpr TStepProgressText kTexts353[] = {
    {3043751, u"Uppfæri stöðu á staðfestum sölupöntunum.", true},
};
constexpr TStepProgressText kTexts362[] = {
    {3044496, u"Laga %s", true},
};
constexpr TStepProgressText kTexts395[] = {
    {3046479, u"Uppfæri eldri stimplanir", true},
};
constexpr TStepProgressText kTexts416[] = {
    {3047851, u"Laga notendafærslu.", true},
    {3047852, u"Laga seríalnúmer.", true},
};
constexpr TStepProgressText kTexts434[] = {
    {3049438, u"Laga viðhengistengingu", true},
    {3049439, u"Fyrir reikning/tilboð/sölupantanir", false},
    {3049440, u"Fyrir uppfærða reikninga", false},
    {3049441, u"Fyrir uppfærðar sölupantanir", false},
    {3049442, u"Fyrir dreifingu", false},
};
constexpr TStepProgressText kTexts436[] = {
    {3049449, u"Laga viðhengistengingu", true},
    {3049450, u"Fyrir óbókaða lánardrottnareikninga", false},
    {3049451, u"Fyrir bókaða lánardrottnareikninga", false},
};
constexpr TStepProgressText kTexts437[] = {
    {3049452, u"Laga tímastimpil á færslum", true},
    {3049453, u"Laga %s...", false},
};
constexpr TStepProgressText kTexts438[] = {
    {3049470, u"Mynda samtöluskrá sölu.", true},
};
constexpr TStepProgressText kTexts460[] = {
    {3050838, u"Gagnabreyti bókunarskilgreiningum banka", true},
};
constexpr TStepProgressText kTexts470[] = {
    {3047851, u"Laga notendafærslu.", true},
};
constexpr TStepProgressText kTexts475[] = {
    {3052182, u"Skoða fjárhagshr. vegna lánardr.", true},
};

// Version, subject, procedure, own transaction, failure rule, progress texts, file work and the
// company tables the step opens (step_company_tables.h); a version alone does nothing.
constexpr std::array<TStepEntry, 259> kSteps = {{
    {247}, {248}, {249}, {250}, {251},
    {252, u"Sales totals", &Step252PharmacyLinkSalesTotals, kOwn, Raise, kTexts252, kNoFiles,
     st::k252},
    {253},
    {254, u"Donation funds", &Step254DonationFunds, kOwn, Raise, {}, kNoFiles,
     st::k254},
    {255}, {256}, {257},
    {258, u"Prescriptions", &Step258PrescriptionTotals, kOwn, Raise, {}, kNoFiles,
     st::k258},
    {259}, {260}, {261}, {262}, {263}, {264},
    {265, u"Payroll", &Step265PayslipPublishing, kNone, Raise, {}, kNoFiles,
     st::k265},
    {266}, {267}, {268}, {269},
    {270, u"Online banking", &Step270OnlineBanking, kNone, Raise, {}, kNoFiles,
     st::k270},
    {271}, {272}, {273}, {274}, {275}, {276}, {277}, {278}, {279}, {280},
    {281}, {282}, {283},
    {284, u"CAR items", &Step284CarSupplierInvoices, kOwn, Raise, {}, kNoFiles,
     st::k284},
    {285},
    {286, u"Event bookings", &Step286BookingIndex, kNone, Raise, kTexts286, kNoFiles,
     st::k286},
    {287}, {288}, {289}, {290}, {291}, {292},
    {293, u"Bank services", &Step293BankServices, kOwn, Raise, {}, kNoFiles,
     st::k293},
    {294, u"UBL heads", &Step294UblFileNames, kOwn, Raise, kTexts294, kNoFiles,
     st::k294},
    {295}, {296}, {297}, {298}, {299},
    {300, u"VAT", &Step300Vat2015, kOwn, Raise, kTexts300, kNoFiles,
     st::k300},
    {301}, {302}, {303}, {304},
    {305, u"Fixed assets", &Step305AssetSerialNumbers, kOwn, Raise, {}, kNoFiles,
     st::k305},
    {306, u"Payment batches", &Step306PaymentBatchNumbers, kOwn, Raise, kTexts306, kNoFiles,
     st::k306},
    {307}, {308}, {309}, {310},
    {311, u"VAT return", &Step311VatReturnService, kNone, Raise, {}, kNoFiles,
     st::k311},
    {312}, {313}, {314},
    {315, u"Cost centre", &Step315AccountingCosts, kOwn, Raise, kTexts315, kNoFiles,
     st::k315},
    {316}, {317}, {318}, {319}, {320}, {321}, {322}, {323}, {324}, {325},
    {326}, {327}, {328}, {329}, {330}, {331}, {332}, {333}, {334}, {335},
    {336},
    {337, u"AP line mapping", &Step337LineMappingDestinations, kOwn, Raise, kTexts337, kNoFiles,
     st::k337},
    {338}, {339}, {340}, {341},
    {342, u"Event bookings", &Step342BookingIndex, kNone, Raise, {}, kNoFiles,
     st::k342},
    {343},
    {344, u"Serial numbers", &Step344TransferStatuses, kNone, Raise, kTexts344, kNoFiles,
     st::k344},
    {345}, {346}, {347}, {348}, {349}, {350}, {351}, {352},
    {353, u"Inventory", &Step353UndispatchedOrderQuantities, kNone, Raise, kTexts353, kNoFiles,
     st::k353},
    {354}, {355}, {356}, {357}, {358}, {359}, {360},
    {361, u"Payroll service", &Step361WithholdingService, kNone, Raise, {}, kNoFiles,
     st::k361},
    {362, u"Grants", &Step362GrantTaxBases, kNone, Raise, kTexts362, kNoFiles,
     st::k362},
    {363}, {364}, {365}, {366}, {367}, {368}, {369}, {370}, {371}, {372},
    {373}, {374}, {375}, {376}, {377},
    {378, u"Bank statements", &Step378BankStatements, kOwn, Raise, {}, kNoFiles,
     st::k378},
    {379}, {380}, {381}, {382}, {383}, {384}, {385}, {386}, {387}, {388},
    {389, u"Periods", &Step389Year2018, kOwn, Raise, {}, kNoFiles,
     st::k389},
    {390},
    {391, u"Tax form table", &Step391TaxFormFile, kNone, Raise, {}, kFiles,
     st::k391},
    {392}, {393}, {394},
    {395, u"Time clock", &Step395TimeClockStamps, kNone, Raise, kTexts395, kNoFiles,
     st::k395},
    {396}, {397}, {398}, {399}, {400}, {401}, {402}, {403}, {404}, {405},
    {406}, {407}, {408},
    {409, u"Projects", &Step409JournalLineDescriptions, kNone, Raise, {}, kNoFiles,
     st::k409},
    {410, u"Sales orders", &Step410OrphanSalesOrderLines, kNone, Raise, {}, kNoFiles,
     st::k410},
    {411}, {412}, {413}, {414}, {415},
    {416, u"Users, serial numbers", &Step416UsersAndSerialNumbers, kNone, Raise, kTexts416,
     kNoFiles, st::k416},
    {417}, {418}, {419}, {420}, {421}, {422}, {423}, {424}, {425}, {426},
    {427}, {428}, {429}, {430}, {431}, {432}, {433},
    {434, u"Attachments", &Step434SalesAttachments, kNone, Raise, kTexts434, kNoFiles,
     st::k434},
    {435, u"Serial numbers", &Step435WarrantyEnds, kOwn, Raise, {}, kNoFiles,
     st::k435},
    {436, u"Attachments", &Step436ApInvoiceAttachments, kOwn, Raise, kTexts436, kNoFiles,
     st::k436},
    {437, u"Time stamps", &Step437ModifiedStamps, kNone, Raise, kTexts437, kFiles,
     st::k437},
    {438, u"Switches, sales totals", &Step438SwitchesAndSalesTotals, kNone, Raise, kTexts438,
     kFiles, st::k438},
    {439}, {440}, {441}, {442}, {443}, {444}, {445}, {446}, {447}, {448},
    {449}, {450}, {451}, {452}, {453}, {454}, {455}, {456}, {457}, {458},
    {459},
    {460, u"Bank posting", &Step460BankTransactionMappings, kOwn, Raise, kTexts460, kNoFiles,
     st::k460},
    {461, u"User settings", &Step461UserColours, kOwn, Raise, {}, kNoFiles,
     st::k461},
    {462, u"Menus", &StepActionTemplatesFromMenus, kNone, Raise, {}, kNoFiles,
     st::k462},
    {463}, {464}, {465}, {466},
    {467, u"Passwords", &Step467UserPasswords, kNone, Raise, {}, kNoFiles,
     st::k467},
    {468, u"Passwords", &Step468EmailPasswords, kNone, Raise, {}, kNoFiles,
     st::k468},
    {469, u"EDI codes", &Step469EdiCodes, kNone, Raise, {}, kFiles,
     st::k469},
    {470, u"Users", &Step470RemoteDesktopClose, kNone, Raise, kTexts470, kNoFiles,
     st::k470},
    {471}, {472}, {473}, {474},
    {475, u"Payables postings", &Step475PayablesPostings, kNone, Raise, kTexts475, kNoFiles,
     st::k475},
    {476, u"Groups", &Step476OrderStatusGroups, kOwn, Swallow},
    {477, u"Ships", &Step477Ships, kOwn, Swallow},
    {478}, {479},
    {480, u"Project memos", &Step480ProjectLineMemos, kOwn, Raise, {}, kNoFiles,
     st::k480},
    {481, u"Payroll service", &Step481DataReturnService, kNone, Raise, {}, kNoFiles,
     st::k481},
    {482}, {483}, {484}, {485},
    {486, u"Update reports", &Step486UpdateReports, kNone, Raise, {}, kFiles,
     st::k486},
    {487},
    {488, u"AP approvals", &Step488ApApprovals, kOwn, Raise, {}, kNoFiles,
     st::k488},
    {489}, {490}, {491}, {492},
    {493, u"Menus", &StepActionTemplatesFromMenus, kNone, Raise, {}, kNoFiles,
     st::k493},
    {494}, {495},
    {496, u"Payroll modules", &Step496PayrollModules, kNone, Swallow},
    {497}, {498},
    {499, u"Packaging codes", &Step499PackagingTableOnThreadDatabase, kNone, Raise, {}, kNoFiles,
     st::k499},
    {500, u"Certificates", &Step500SystemCertificate, kOwn, Report},
    {501, u"Members", &Step501MemberJournals, kNone, Raise, {}, kNoFiles,
     st::k501},
    {502, u"Passwords", &Step502CollectionAgencyPasswords, kOwn, Swallow},
    {503, u"Countries", &Step503Kosovo, kOwn, Raise, {}, kNoFiles,
     st::k503},
    {504, u"Packaging codes", &Step504PackagingTable, kNone, Raise, {}, kNoFiles,
     st::k504},
    {505},
}};

}  // namespace

std::span<const TStepEntry> StepCatalogue() { return kSteps; }

}  // namespace brennic
