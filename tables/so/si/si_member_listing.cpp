// The member listing of every health-insurance model, in written order: own members first (the
// walkers add the base's), key fixed or derived from the name, kind, element class and default.
// PERSISTENT: the keys, their order and the defaults are read and written by the suite's other
// programs.
#include "tables/so/si/si_member_listing.h"

#include "tables/so/si/si_models.h"

namespace brennic {

using si_listing::AsDateTime;
using si_listing::Derived;
using si_listing::Fixed;
using si_listing::NewChildByDefault;
using si_listing::WithDefault;

#define BRENNIC_SI_CLASS(C, BASE, ...)                                             \
  C::C() { SetOwnDefaults(*this, StaticClassInfo()); }                             \
  const TSIClassInfo& C::StaticClassInfo() {                                       \
    static const TSIMember members[] = {__VA_ARGS__};                              \
    static const TSIClassInfo info{#C, BASE, &CreateModel<C>, std::span(members)}; \
    return info;                                                                   \
  }

// --- replies and errors ---

BRENNIC_SI_CLASS(TSIErrorInfo, nullptr,
    Fixed<&TSIErrorInfo::LinuNumer>("fLinuNumer", "linuNumer"),
    Fixed<&TSIErrorInfo::Villa>("fVilla", "villa"),
    Fixed<&TSIErrorInfo::TegundVillu>("fTegundVillu", "tegundVillu"),
    Fixed<&TSIErrorInfo::Villulysing>("fVillulysing", "villulysing"))

BRENNIC_SI_CLASS(TSIReply, nullptr,
    Fixed<&TSIReply::Tokst>("fTokst", "tokst"),
    Fixed<&TSIReply::Code>("fCode", "code"),
    Fixed<&TSIReply::ErrorDescription>("fVillulysing", "villulysing"))

BRENNIC_SI_CLASS(TSIExtendedReply, &TSIReply::StaticClassInfo(),
    Fixed<&TSIExtendedReply::RadnumerSI>("fRadnumerSI", "radnumer_si"),
    AsDateTime(Fixed<&TSIExtendedReply::DagsetningSott>("fDagsetningSott", "dagsetningsott")))

BRENNIC_SI_CLASS(TSISendingDocumentReply, &TSIExtendedReply::StaticClassInfo(),
    Fixed<&TSISendingDocumentReply::SkjalanumerSI>("fSkjalanumerSI", "skjalanumer_si"),
    Fixed<&TSISendingDocumentReply::fVillulisti>("fVillulisti", "villulisti"))

BRENNIC_SI_CLASS(TSIRestErrorItem, nullptr,
    Fixed<&TSIRestErrorItem::Param>("fParam", "param"),
    Fixed<&TSIRestErrorItem::Code>("fCode", "code"),
    Fixed<&TSIRestErrorItem::Message>("fMessage", "message"),
    Fixed<&TSIRestErrorItem::IcelandicMessage>("fIcelandicMessage", "icelandicMessage"),
    Fixed<&TSIRestErrorItem::TrackingId>("fTrackingId", "trackingId"),
    Fixed<&TSIRestErrorItem::Help>("fHelp", "help"))

BRENNIC_SI_CLASS(TSIRestReply, nullptr,
    Fixed<&TSIRestReply::RadnumerSI>("fRadnumerSI", "numberIHI"),
    Fixed<&TSIRestReply::ResultCode>("fResultCode", "code"),
    Fixed<&TSIRestReply::MessageStr>("fMessageStr", "message"),
    AsDateTime(Fixed<&TSIRestReply::TimeStamp>("fTimeStamp", "timeStamp")),
    Fixed<&TSIRestReply::fErrors>("fErrors", "errors"))

// --- the company's settings ---

BRENNIC_SI_CLASS(TSIPaymentTypeSettings, nullptr,
    WithDefault(Derived<&TSIPaymentTypeSettings::PayerNumber>("fPayerNumber"), u"6503090220"),
    Derived<&TSIPaymentTypeSettings::PaymentTypeNumber>("fPaymentTypeNumber"),
    Derived<&TSIPaymentTypeSettings::SIDiscountAllowed>("fSIDiscountAllowed"),
    Derived<&TSIPaymentTypeSettings::SIDiscountItem>("fSIDiscountItem"))

BRENNIC_SI_CLASS(TSISendingOptions, nullptr,
    Derived<&TSISendingOptions::SendingActive>("fSendingActive"),
    Derived<&TSISendingOptions::SendOnPosting>("fSendOnPosting"),
    Derived<&TSISendingOptions::DocumentEncodingType>("fDocumentEncodingType"))

BRENNIC_SI_CLASS(TSIMaxAmountInfo, nullptr,
    Derived<&TSIMaxAmountInfo::ItemCode>("fItemCode"),
    Derived<&TSIMaxAmountInfo::AmountALM>("fAmountALM"),
    Derived<&TSIMaxAmountInfo::AmountElli>("fAmountElli"),
    Derived<&TSIMaxAmountInfo::AmountOther>("fAmountOther"),
    Derived<&TSIMaxAmountInfo::AmountUninsured>("fAmountUninsured"))

BRENNIC_SI_CLASS(TSIMaxAmountInfoExt, &TSIMaxAmountInfo::StaticClassInfo(),
    Derived<&TSIMaxAmountInfoExt::AmountSkradur>("fAmountSkradur"),
    Derived<&TSIMaxAmountInfoExt::AmountBarnAnTilvisun>("fAmountBarnAnTilvisun"))

BRENNIC_SI_CLASS(TSIMaxAmounts, nullptr,
    Derived<&TSIMaxAmounts::CeilingALM>("fCeilingALM"),
    Derived<&TSIMaxAmounts::CeilingOther>("fCeilingOther"),
    Derived<&TSIMaxAmounts::UseDaytimeNightTime>("fUseDaytimeNightTime"),
    NewChildByDefault(Derived<&TSIMaxAmounts::HeilsugKomaDV>("fHeilsugKomaDV")),
    NewChildByDefault(Derived<&TSIMaxAmounts::HeilsugKomaUD>("fHeilsugKomaUD")),
    NewChildByDefault(Derived<&TSIMaxAmounts::HeilsugVitjunDV>("fHeilsugVitjunDV")),
    NewChildByDefault(Derived<&TSIMaxAmounts::HeilsugVitjunUD>("fHeilsugVitjunUD")),
    AsDateTime(Derived<&TSIMaxAmounts::HeilsugDVStart>("fHeilsugDVStart")),
    AsDateTime(Derived<&TSIMaxAmounts::HeilsugDVEnd>("fHeilsugDVEnd")),
    NewChildByDefault(Derived<&TSIMaxAmounts::Slysadeild>("fSlysadeild")),
    NewChildByDefault(Derived<&TSIMaxAmounts::Gongudeild>("fGongudeild")),
    NewChildByDefault(Derived<&TSIMaxAmounts::Krabbameinsleit1>("fKrabbameinsleit1")),
    NewChildByDefault(Derived<&TSIMaxAmounts::Krabbameinsleit2>("fKrabbameinsleit2")),
    NewChildByDefault(Derived<&TSIMaxAmounts::Krabbameinsleit3>("fKrabbameinsleit3")),
    NewChildByDefault(Derived<&TSIMaxAmounts::Rannsoknargjald>("fRannsoknargjald")),
    Derived<&TSIMaxAmounts::SubtractAmountPayedTodayFromSICeiling>(
        "fSubtractAmountPayedTodayFromSICeiling"))

BRENNIC_SI_CLASS(TSISettings, nullptr,
    Derived<&TSISettings::UseSIGTK>("fUseSIGTK"),
    Derived<&TSISettings::UseSISFRLDK>("fUseSISFRLDK"),
    Derived<&TSISettings::UseSILKS>("fUseSILKS"),
    Derived<&TSISettings::UseSIHTM>("fUseSIHTM"),
    Derived<&TSISettings::UseSIMSH>("fUseSIMSH"),
    Derived<&TSISettings::UseSILKSTR>("fUseSILKSTR"),
    Derived<&TSISettings::SIWSURL>("fSIWSURL"),
    Derived<&TSISettings::SIWSUsername>("fSIWSUsername"),
    Derived<&TSISettings::SIWSPassword>("fSIWSPassword"),
    Derived<&TSISettings::SIWSSender>("fSIWSSender"),
    Derived<&TSISettings::SIHuldURL>("fSIHuldURL"),
    Derived<&TSISettings::SIHuldUsername>("fSIHuldUsername"),
    Derived<&TSISettings::SIHuldPassword>("fSIHuldPassword"),
    Derived<&TSISettings::SIHuldSender>("fSIHuldSender"),
    Derived<&TSISettings::SIRestURL>("fSIRestURL"),
    Derived<&TSISettings::SIRestUsername>("fSIRestUsername"),
    Derived<&TSISettings::SIRestPassword>("fSIRestPassword"),
    Derived<&TSISettings::SIRestSender>("fSIRestSender"),
    Derived<&TSISettings::SIAllowInvoiceResending>("fSIAllowInvoiceResending"),
    Derived<&TSISettings::SIInvoiceSendingType>("fSIInvoiceSendingType"),
    Derived<&TSISettings::SIServiceSendingType>("fSIServiceSendingType"),
    Derived<&TSISettings::SISpecialistSendingOptions>("fSISpecialistSendingOptions"),
    Derived<&TSISettings::SIVinnustadurSSN>("fSIVinnustadurSSN"),
    Derived<&TSISettings::SIEigandiSSN>("fSIEigandiSSN"),
    Derived<&TSISettings::SIUtgefandiSSN>("fSIUtgefandiSSN"),
    Derived<&TSISettings::SIHTMSeljandiSSN>("fSIHTMSeljandiSSN"),
    Derived<&TSISettings::SIHTMEigandiSSN>("fSIHTMEigandiSSN"),
    Derived<&TSISettings::Heilsugaesla>("fHeilsugaesla"),
    Derived<&TSISettings::AudkenniHeilsugaeslu>("fAudkenniHeilsugaeslu"),
    Derived<&TSISettings::SIExtraChargeItem>("fSIExtraChargeItem"),
    Derived<&TSISettings::AllowFinishSale>("fAllowFinishSale"),
    Derived<&TSISettings::DoctorRequiredForEachLine>("fDoctorRequiredForEachLine"),
    Derived<&TSISettings::InvoiceAcceptanceType>("fInvoiceAcceptanceType"),
    Derived<&TSISettings::DimRequiredForEachLine>("fDimRequiredForEachLine"),
    Derived<&TSISettings::RequestAndDiagnosesRequired>("fRequestAndDiagnosesRequired"),
    Derived<&TSISettings::fSIPaymentTypeSettings>("fSIPaymentTypeSettings"),
    Derived<&TSISettings::fKomurPaymentTypeSettings>("fKomurPaymentTypeSettings"),
    Derived<&TSISettings::fSpecialistPaymentTypeSettings>("fSpecialistPaymentTypeSettings"),
    Derived<&TSISettings::fResearchPaymentTypeSettings>("fResearchPaymentTypeSettings"),
    Derived<&TSISettings::fHTMPaymentTypeSettings>("fHTMPaymentTypeSettings"),
    Derived<&TSISettings::fLKSPaymentTypeSettings>("fLKSPaymentTypeSettings"),
    Derived<&TSISettings::SIMaxAmounts>("fSIMaxAmounts"),
    Derived<&TSISettings::fKomuReikningarSendingOptions>("fKomuReikningarSendingOptions"),
    Derived<&TSISettings::fSerfraediReikningarSendingOptions>(
        "fSerfraediReikningarSendingOptions"),
    Derived<&TSISettings::fRannsoknarReikningarSendingOptions>(
        "fRannsoknarReikningarSendingOptions"),
    Derived<&TSISettings::fHTMReikningarSendingOptions>("fHTMReikningarSendingOptions"),
    Derived<&TSISettings::fLKSReikningarSendingOptions>("fLKSReikningarSendingOptions"),
    Derived<&TSISettings::fHTMCompanyISOInfo>("fHTMCompanyISOInfo"),
    Derived<&TSISettings::SIDiscountAllowed>("fSIDiscountAllowed"),
    Derived<&TSISettings::SIDiscountItem>("fSIDiscountItem"))

// --- customer and invoice information ---

BRENNIC_SI_CLASS(TSICustomerStatusInfo, &TSIExtendedReply::StaticClassInfo(),
    Fixed<&TSICustomerStatusInfo::Stada>("fStada", "stada"),
    Fixed<&TSICustomerStatusInfo::Greidslumark>("fGreidslumark", "greidslumark"),
    Fixed<&TSICustomerStatusInfo::Hlutfall>("fHlutfall", "hlutfall"),
    AsDateTime(Fixed<&TSICustomerStatusInfo::Dagsuppfaert>("fDagsuppfaert", "dagsuppfaert")),
    Fixed<&TSICustomerStatusInfo::Inniliggjandi>("fInniliggjandi", "inniliggjandi"),
    Fixed<&TSICustomerStatusInfo::Afslattarkort>("fAfslattarkort", "afslattarkort"),
    Fixed<&TSICustomerStatusInfo::Sjukratryggdur>("fSjukratryggdur", "sjukratryggdur"),
    Fixed<&TSICustomerStatusInfo::Skyringsjukratryggdur>("fSkyringsjukratryggdur",
                                                          "skyringsjukratryggdur"),
    Fixed<&TSICustomerStatusInfo::Skraduraheilsugaeslu>("fSkraduraheilsugaeslu",
                                                         "skraduraheilsugaeslu"),
    Fixed<&TSICustomerStatusInfo::Laeknanumer>("fLaeknanumer", "laeknanumer"),
    Fixed<&TSICustomerStatusInfo::Heitilaeknis>("fHeitilaeknis", "heitilaeknis"),
    Fixed<&TSICustomerStatusInfo::Skraduraheilsugaesluskyring>("fSkraduraheilsugaesluskyring",
                                                                "skraduraheilsugaesluskyring"),
    Fixed<&TSICustomerStatusInfo::Kennitala>("fKennitala", "kennitala"),
    Fixed<&TSICustomerStatusInfo::SjukratryggdurHandvirkt>("fSjukratryggdurHandvirkt",
                                                            "sjukratryggdurHandvirkt"),
    Fixed<&TSICustomerStatusInfo::EkkiInniliggjandiHandvirkt>("fEkkiInniliggjandiHandvirkt",
                                                               "ekkiInniliggjandiHandvirkt"),
    Fixed<&TSICustomerStatusInfo::SkradurAHeilsugaesluHandvirkt>(
        "fSkradurAHeilsugaesluHandvirkt", "skradurAHeilsugaesluHandvirkt"),
    Fixed<&TSICustomerStatusInfo::GreittInnanDagsins>("fGreittInnanDagsins",
                                                       "greittInnanDagsins"),
    Fixed<&TSICustomerStatusInfo::EkkiUppfaeraStodu>("fEkkiUppfaeraStodu", "ekkiUppfaeraStodu"),
    Derived<&TSICustomerStatusInfo::Takmarkadarupplysingar>("fTakmarkadarupplysingar"),
    Derived<&TSICustomerStatusInfo::HeilsugaeslaSuccess>("fHeilsugaeslaSuccess"))

BRENNIC_SI_CLASS(TSILKSCustomerStatusResult, &TSIExtendedReply::StaticClassInfo(),
    Fixed<&TSILKSCustomerStatusResult::Hlutfall>("fHlutfall", "hlutfall"),
    Fixed<&TSILKSCustomerStatusResult::Sjukratryggdur>("fSjukratryggdur", "sjukratryggdur"),
    Fixed<&TSILKSCustomerStatusResult::Skyringsjukratryggdur>("fSkyringsjukratryggdur",
                                                               "skyringsjukratryggdur"),
    Fixed<&TSILKSCustomerStatusResult::Stada>("fStada", "stada"),
    Fixed<&TSILKSCustomerStatusResult::Stada2>("fStada2", "stada2"),
    Fixed<&TSILKSCustomerStatusResult::Threp>("fThrep", "threp"),
    Fixed<&TSILKSCustomerStatusResult::Timabilgreitt>("fTimabilgreitt", "timabilgreitt"),
    AsDateTime(Fixed<&TSILKSCustomerStatusResult::Timabilupphafuags>("fTimabilupphafuags",
                                                                      "timabilupphafuags")),
    AsDateTime(Fixed<&TSILKSCustomerStatusResult::SidastaInnsendingSkjala>(
        "fSidastaInnsendingSkjala", "sidastaInnsendingSkjala")))

BRENNIC_SI_CLASS(TSILKSGreidsluthatttakaRecord, nullptr,
    Fixed<&TSILKSGreidsluthatttakaRecord::Linunumer>("fLinunumer", "linunumer"),
    Fixed<&TSILKSGreidsluthatttakaRecord::Norrvnr>("fNorrvnr", "norrvnr"),
    Fixed<&TSILKSGreidsluthatttakaRecord::GreidslumerkingLvs>("fGreidslumerking_lvs",
                                                               "greidslumerking_lvs"),
    Fixed<&TSILKSGreidsluthatttakaRecord::Greidslumerking>("fGreidslumerking",
                                                            "greidslumerking"),
    Fixed<&TSILKSGreidsluthatttakaRecord::Vidmidunarverd>("fVidmidunarverd", "vidmidunarverd"),
    Fixed<&TSILKSGreidsluthatttakaRecord::Greidsluthatttokuverd>("fGreidsluthatttokuverd",
                                                                  "greidsluthatttokuverd"),
    Fixed<&TSILKSGreidsluthatttakaRecord::Umframverd>("fUmframverd", "umframverd"),
    Fixed<&TSILKSGreidsluthatttakaRecord::Hlutursi>("fHlutursi", "hlutursi"),
    Fixed<&TSILKSGreidsluthatttakaRecord::Hlutureinst>("fHlutureinst", "hlutureinst"),
    Fixed<&TSILKSGreidsluthatttakaRecord::Reiknadurhlutureinst>("fReiknadurhlutureinst",
                                                                 "reiknadurhlutureinst"),
    AsDateTime(Fixed<&TSILKSGreidsluthatttakaRecord::LyfjaskirteiniFra>("fLyfjaskirteini_fra",
                                                                         "lyfjaskirteini_fra")),
    AsDateTime(Fixed<&TSILKSGreidsluthatttakaRecord::LyfjaskirteiniTil>("fLyfjaskirteini_til",
                                                                         "lyfjaskirteini_til")),
    Fixed<&TSILKSGreidsluthatttakaRecord::LyfjaskirteiniAheiti>("fLyfjaskirteini_aheiti",
                                                                 "lyfjaskirteini_aheiti"),
    AsDateTime(Fixed<&TSILKSGreidsluthatttakaRecord::ThakskirteiniTil>("fThakskirteini_til",
                                                                        "thakskirteini_til")),
    Fixed<&TSILKSGreidsluthatttakaRecord::Athugasemd>("fAthugasemd", "athugasemd"),
    Fixed<&TSILKSGreidsluthatttakaRecord::ItemDesc>("fItemDesc", "vorulysing"),
    Fixed<&TSILKSGreidsluthatttakaRecord::Soluverd>("fSoluverd", "soluverd"))

BRENNIC_SI_CLASS(TSILKSParticipationResult, &TSIExtendedReply::StaticClassInfo(),
    Fixed<&TSILKSParticipationResult::Afgreidslunumer>("fAfgreidslunumer", "afgreidslunumer"),
    Fixed<&TSILKSParticipationResult::Lyfsedilsnumer>("fLyfsedilsnumer", "lyfsedilsnumer"),
    AsDateTime(Fixed<&TSILKSParticipationResult::Gildirtil>("fGildirtil", "gildirtil")),
    Fixed<&TSILKSParticipationResult::Nafn>("fNafn", "nafn"),
    Fixed<&TSILKSParticipationResult::Sjukratryggdur>("fSjukratryggdur", "sjukratryggdur"),
    Fixed<&TSILKSParticipationResult::Skyringsjukratryggdur>("fSkyringsjukratryggdur",
                                                              "skyringsjukratryggdur"),
    Fixed<&TSILKSParticipationResult::Stada>("fStada", "stada"),
    Fixed<&TSILKSParticipationResult::KtFjolskyldu>("fKt_fjolskyldu", "kt_fjolskyldu"),
    AsDateTime(Fixed<&TSILKSParticipationResult::Timabilupphafdags>("fTimabilupphafdags",
                                                                     "timabilupphafdags")),
    Fixed<&TSILKSParticipationResult::Timabilgreitt>("fTimabilgreitt", "timabilgreitt"),
    Fixed<&TSILKSParticipationResult::Threp>("fThrep", "threp"),
    Fixed<&TSILKSParticipationResult::Hlutfall>("fHlutfall", "hlutfall"),
    Fixed<&TSILKSParticipationResult::Heildarsoluverd>("fHeildarsoluverd", "heildarsoluverd"),
    Fixed<&TSILKSParticipationResult::Heildargreidsluthatttokuverd>(
        "fHeildargreidsluthatttokuverd", "heildargreidsluthatttokuverd"),
    Fixed<&TSILKSParticipationResult::Heildarumframverd>("fHeildarumframverd",
                                                          "heildarumframverd"),
    Fixed<&TSILKSParticipationResult::Heildarhlutursi>("fHeildarhlutursi", "heildarhlutursi"),
    Fixed<&TSILKSParticipationResult::Heildarhlutureinst>("fHeildarhlutureinst",
                                                           "heildarhlutureinst"),
    Fixed<&TSILKSParticipationResult::Heildarreiknhlutureinst>("fHeildarreiknhlutureinst",
                                                                "heildarreiknhlutureinst"),
    Fixed<&TSILKSParticipationResult::fGreidsluthatttaka>("fGreidsluthatttaka",
                                                          "greidsluthatttaka"))

BRENNIC_SI_CLASS(TSIHTMParticipationResultRecord, nullptr,
    Fixed<&TSIHTMParticipationResultRecord::LineSeqNumber>("fLineSeqNumber", "lineSeqNumber"),
    Fixed<&TSIHTMParticipationResultRecord::LineNumber>("fLineNumber", "lineNumber"),
    Fixed<&TSIHTMParticipationResultRecord::ISONumber>("fISONumber", "iso"),
    Fixed<&TSIHTMParticipationResultRecord::SIAmount>("fSIAmount", "paymentIHI"),
    Fixed<&TSIHTMParticipationResultRecord::CustomerAmount>("fCustomerAmount", "paymentPerson"),
    Fixed<&TSIHTMParticipationResultRecord::TotalPrice>("fTotalPrice", "totalPrice"),
    Fixed<&TSIHTMParticipationResultRecord::MaxPrice>("fMaxPrice", "maxPrice"),
    Fixed<&TSIHTMParticipationResultRecord::Percentage>("fPercentage", "percentage"),
    Fixed<&TSIHTMParticipationResultRecord::Description>("fDescription", "description"),
    Fixed<&TSIHTMParticipationResultRecord::FourthStep>("fFourthStep", "fourthStep"),
    Fixed<&TSIHTMParticipationResultRecord::UnitCount>("fUnitCount", "unitCount"))

BRENNIC_SI_CLASS(TSIHTMParticipationResult, &TSIRestReply::StaticClassInfo(),
    Fixed<&TSIHTMParticipationResult::fCoPayments>("fCoPayments", "coPayments"))

BRENNIC_SI_CLASS(TSIHTMFourthStepRecord, nullptr,
    Fixed<&TSIHTMFourthStepRecord::Name>("fName", "name"),
    WithDefault(Fixed<&TSIHTMFourthStepRecord::Description>("fDescription", "description"),
                u"Ekkert 4 þrep skráð"))

BRENNIC_SI_CLASS(TSIHTMISORecord, nullptr,
    Derived<&TSIHTMISORecord::Code>("fCode"),
    Derived<&TSIHTMISORecord::Name>("fName"),
    Derived<&TSIHTMISORecord::fFourthSteps>("fFourthSteps"))

BRENNIC_SI_CLASS(TSIHTMHeimild, &TSIRestReply::StaticClassInfo(),
    Fixed<&TSIHTMHeimild::fIsoList>("fIsoList", "isoList"))

BRENNIC_SI_CLASS(TSISpecialistDiagnosisInfo, nullptr,
    Derived<&TSISpecialistDiagnosisInfo::Number>("fNumber"),
    Derived<&TSISpecialistDiagnosisInfo::Description>("fDescription"))

BRENNIC_SI_CLASS(TDocumentSendingInfo, nullptr,
    Fixed<&TDocumentSendingInfo::AudkenniVQ>("fAudkenniVQ", "AudkenniVQ"),
    AsDateTime(Fixed<&TDocumentSendingInfo::DagsetningSent>("fDagsetningSent", "Dagsetning")),
    Fixed<&TDocumentSendingInfo::fSendingDocumentReply>("fSendingDocumentReply",
                                                        "SendingDocumentReply"))

BRENNIC_SI_CLASS(TInvoiceDocumentsSendingInfo, nullptr,
    Fixed<&TInvoiceDocumentsSendingInfo::fSIDocument>("fSIDocument", "SIDocument"),
    Fixed<&TInvoiceDocumentsSendingInfo::fSISpecialistDocument>("fSISpecialistDocument",
                                                                "SISpecialistDocument"),
    Fixed<&TInvoiceDocumentsSendingInfo::fSIRannsoknDocument>("fSIRannsoknDocument",
                                                              "SIRannsoknDocument"),
    Fixed<&TInvoiceDocumentsSendingInfo::fHTMDocument>("fHTMDocument", "HTMDocument"),
    Fixed<&TInvoiceDocumentsSendingInfo::fLKSDocuments>("fLKSDocuments", "LKSDocuments"))

BRENNIC_SI_CLASS(TCustomerSIInformation, nullptr,
    Fixed<&TCustomerSIInformation::fSICustomerStatusInfo>("fSICustomerStatusInfo",
                                                          "SICustomerStatusInfo"),
    Fixed<&TCustomerSIInformation::fLKSCustomerStatus>("fLKSCustomerStatus", "LKSCustomerStatus"),
    Fixed<&TCustomerSIInformation::fHTMHeimild>("fHTMHeimild", "HTMHeimild"))

// The LKS view is persisted itself: null while it was never built, else its elements; a stored
// list becomes a view with elements of its own.
TSIMember TInvoiceSIInformation::LKSParticipationListMember() {
  TSIMember row = Derived<&TInvoiceSIInformation::fLKSGreidsluThatttokuListi>(
      "fLKSParticipationList");
  row.kind = TSIMemberKind::ObjectList;
  row.elements = [](const TSIObject& o) -> TSIListElements {
    const auto& view = static_cast<const TInvoiceSIInformation&>(o).fLKSParticipationView;
    if (!view) return std::nullopt;
    return std::vector<const TSIObject*>(view->Items().begin(), view->Items().end());
  };
  row.setElements = [](TSIObject& o, std::optional<TSIElements> elements) {
    auto& view = static_cast<TInvoiceSIInformation&>(o).fLKSParticipationView;
    view.reset();
    if (!elements) return;
    TSIListView<TSILKSParticipationResult>::Array own;
    for (auto& element : *elements) {
      own.emplace_back(static_cast<TSILKSParticipationResult*>(element.release()));
    }
    view = TSIListView<TSILKSParticipationResult>::Owning(std::move(own));
  };
  return row;
}

BRENNIC_SI_CLASS(TInvoiceSIInformation, &TCustomerSIInformation::StaticClassInfo(),
    Fixed<&TInvoiceSIInformation::fHTMParticipation>("fHTMParticipation",
                                                     "HTMGreidsluThatttaka"),
    Fixed<&TInvoiceSIInformation::fLKSGreidsluThatttokuListi>("fLKSGreidsluThatttokuListi",
                                                              "LKSGreidsluThatttokuListi"),
    Fixed<&TInvoiceSIInformation::fDocumentsSendingInfo>("fDocumentsSendingInfo",
                                                         "DocumentsSendingInfo"),
    Fixed<&TInvoiceSIInformation::UserAcceptedArrival>("fUserAcceptedArrival",
                                                       "UserAcceptedInvoice"),
    Fixed<&TInvoiceSIInformation::ArrivalAcceptedBy>("fArrivalAcceptedBy", "InvoiceAcceptedBy"),
    LKSParticipationListMember(),
    Derived<&TInvoiceSIInformation::fICD10Diagnoses>("fICD10Diagnoses"),
    Derived<&TInvoiceSIInformation::RequestingInstitution>("fRequestingInstitution"))

#undef BRENNIC_SI_CLASS

}  // namespace brennic
