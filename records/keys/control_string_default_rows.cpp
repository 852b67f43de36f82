// The text defaults of the control strings: the answer when a company has no row. Service
// addresses keep the path the system relies on; their host comes from the installation.
#include "foundation/font_description.h"
#include "records/keys/key_tables.h"

namespace brennic {
namespace {

constexpr IdText kLiteral[] = {
    {16673, u"SR-"},                             // SO-POSTINGPREVOUCHERNUMBER
    {16817, u"NorStart.Bat"},                    // NORAND-SEND
    {16818, u"NorTCom.Bat"},                     // NORAND-COMMUNICATE
    {16819, u"NorEnd.Bat"},                      // NORAND-RECEIVE
    {20586, u"MF"},                              // AR-MFPAYMENTMODE
    {20628, u"LS"},                              // PR-ELECTRONICPAYSLIPSSTYLESHEETPOSTFIX
    {24916, u"NESUBL_Invoice.UBL"},              // UBLINVOICEDESCRIPTIONNAME
    {24923, u"NESUBL_CreditNote.UBL"},           // UBLCREDITNOTEDESCRIPTIONNAME
    {25418, u"BIRTINGARKERFI_VIGOR"},            // PR-LIPUBLISHINGSYSTEMPAYSLIPTYPE
    {25419, u"REIKNINGUR"},                      // PR-LIPUBLISHINGSYSTEMCLAIMSTYPE
    {25432, u"LAUNAMIDAR"},                      // PR-LIPUBLISHINGSYSTEMLAUNAMIDI
    {25437, u"FYLGISKJAL29"},                    // PR-LIPUBLISHINGSYSTEM-GRANTPAYMENTS
    {25918, u"CENBII_Invoice.UBL"},              // CENBII-INVOICEDESCRIPTIONNAME
    {25919, u"CENBII_CreditNote.UBL"},           // CENBII-CREDITNOTEDESCRIPTIONNAME
    {25920, u"OIOUBL_Invoice.UBL"},              // OIOUBL-INVOICEDESCRIPTIONNAME
    {25921, u"OIOUBL_CreditNote.UBL"},           // OIOUBL-CREDITNOTEDESCRIPTIONNAME
    {25961, u"VQSoftware"},                      // COSTCO-AP-INVOICE-SFTP-USERNAME
    {25962, u""},                                // COSTCO-AP-INVOICE-SFTP-PASSWORD
    {25973, u"dekk_lager.csv"},                  // VORSKAL_FILENAME
    {25974, u"dekk_sala.csv"},                   // VORSKAL_FILENAME2
    {25977, u"jobs.txt"},                        // GALDIX_FILENAME
    {25978, u"transactions.txt"},                // GALDIX_FILENAME2
    {26325, u"Peppol_BIS3_Invoice.UBL"},         // PEPPOLBIS3-INVOICEDESCRIPTIONNAME
    {26326, u"Peppol_BIS3_CreditNote.UBL"},      // PEPPOLBIS3-CREDITNOTEDESCRIPTIONNAME
    {26373, u"ISK"},                             // WS-VALITORPAY-CURRENCYCODE
    {28444, u"api/agreements?agreementNumber"},  // WS-KVIKA-SETTLEMENT-CC-MERCHANTS
    {28445, u"api/settlements?id"},              // WS-KVIKA-SETTLEMENT-CC-SETTLEMENTS
    {28446, u"api/batches?batchNumber"},         // WS-KVIKA-SETTLEMENT-CC-BATCHES
    {28447, u"api/transactions?id"},             // WS-KVIKA-SETTLEMENT-CC-TRANSACTIONS
    {5242881, u"white"},                         // GE-RIBBONCOLORSCHEME
    {5242882, u"vqOffice2019Colorful"},          // GE-SKINNAME
};
static_assert(IsStrictlyAscending<IdText>(kLiteral));

constexpr ServiceAddressRow kServiceAddresses[] = {
    {25, 25, UrlScheme::kHttps, 0, u"/skil/skilaxmlhttp.asp"},           // PR-RSKURL
    {47, 47, UrlScheme::kHttp, 0, u"/info/webservices/FundEntity.xml"},  // PR-PENLABFUNDXMLURL
    {48, 48, UrlScheme::kHttp, 0,
     u"/info/webservices/CollectorEntity.xml"},  // PR-PENLABCOLLECTORXMLURL
    {51, 51, UrlScheme::kHttps, 0,
     u"/ws/Gagnaskil/GagnaskilService.svc"},  // PR-RSK201WebServiceURL
    {82, 82, UrlScheme::kHttps, 0, u"/ws/Stadgreidsla/StadgreidslaService.svc"},  // PRRSKWSURL
    {16662, 16662, UrlScheme::kHttps, 0, u"/VSKSkeyti/VSKSKyrsla.asmx"},  // GL-TPVATREPORTWSURL
    {16664, 16664, UrlScheme::kHttps, 0,
     u"/virdisaukaskattur/skil/VSKService"},  // GL-TPVATREPORTWSURL-NEW
    {17923, 17923, UrlScheme::kHttps, 443,
     u"/MailDeliveryService/MailDeliveryService"},                // MAPPAN-WEBSERVICE-URL
    {20675, 20675, UrlScheme::kHttps, 0, u"/StarfsmenntWS.svc"},  // STARFSMENNT-WEBSERVICE-URL
    {24587, 24587, UrlScheme::kHttps, 0,
     u"/adgerdirv1/birtingakerfi.asmx"},  // WSISBPUBLISHINGSYSTEMURL
    {24588, 24588, UrlScheme::kHttps, 0,
     u"/adgerdirv1/ekkiundirritad/greidslur.asmx"},                     // WSISBPAYMENTSYSTEMURL
    {24589, 24589, UrlScheme::kHttps, 0, u"/adgerdirv1/yfirlit.asmx"},  // WSISBSTATEMENTSYSTEMURL
    {24590, 24590, UrlScheme::kHttps, 0, u"/adgerdirv1/krofur.asmx"},   // WSISBCOLLECTSYSTEMURL
    {24591, 24591, UrlScheme::kHttps, 0,
     u"/Documents/Birtingur/Birtingur.asmx"},                        // WSKBPUBLISHINGSYSTEMURL
    {24595, 24595, UrlScheme::kHttps, 0, u"/lib2b.dll?processXML"},  // WSLIPUBLISHINGSYSTEMURL
    {24596, 24595, UrlScheme::kHttps, 0, u"/lib2b.dll?processXML"},  // WSLIPAYMENTSYSTEMURL
    {24597, 24595, UrlScheme::kHttps, 0, u"/lib2b.dll?processXML"},  // WSLISTATEMENTSYSTEMURL
    {24598, 24595, UrlScheme::kHttps, 0, u"/lib2b.dll?processXML"},  // WSLICOLLECTSYSTEMURL
    {24599, 24599, UrlScheme::kHttps, 0,
     u"/UploadEDocumentService.asmx"},                               // WSSPARPUBLISHINGSYSTEMURL
    {24600, 24600, UrlScheme::kHttps, 0, u"/AccountsService.asmx"},  // WSSPARPAYMENTSYSTEMURL
    {24614, 24614, UrlScheme::kHttp, 0, u""},                        // AFDPOSTCODESERVERURL
    {24618, 24618, UrlScheme::kHttp, 0, u""},                        // VIVIR-WEBSERVICE-URL
    {24642, 24642, UrlScheme::kHttps, 0, u"/process.ashx"},          // WSLISETTLEMENTSSYSTEMURL
    {24643, 24642, UrlScheme::kHttps, 0, u"/process.ashx"},          // WSLITRANSACTIONSSYSTEMURL
    {24644, 24642, UrlScheme::kHttps, 0, u"/process.ashx"},          // WSLICREDITCARDSYSTEMURL
    {24689, 24689, UrlScheme::kHttps, 0,
     u"/IcelandicOnlineBankingPaymentsService.asmx"},  // WSKVIKAIOBSPAYMENTSYSTEMURL
    {24690, 24690, UrlScheme::kHttps, 0,
     u"/IcelandicOnlineBankingStatementsService.asmx"},  // WSKVIKAIOBSSTATEMENTSYSTEMURL
    {24691, 24691, UrlScheme::kHttps, 0,
     u"/IcelandicOnlineBankingClaimsService.asmx"},  // WSKVIKAIOBSCOLLECTSYSTEMURL
    {24692, 24692, UrlScheme::kHttps, 0,
     u"/UploadEDocumentService.asmx"},  // WSKVIKAIOBSPUBLISHSYSTEMURL
    {24738, 24588, UrlScheme::kHttps, 0,
     u"/adgerdirv1/ekkiundirritad/greidslur.asmx"},                  // WSISBBANKACCOUNTINFOURL
    {24739, 24595, UrlScheme::kHttps, 0, u"/lib2b.dll?processXML"},  // WSLIBANKACCOUNTINFOURL
    {24837, 24837, UrlScheme::kHttps, 0,
     u"/IcelandicOnlineBankingPaymentsService.asmx"},  // WSSPARIOBSPAYMENTSYSTEMURL
    {24838, 24838, UrlScheme::kHttps, 0,
     u"/IcelandicOnlineBankingStatementsService.asmx"},  // WSSPARIOBSSTATEMENTSYSTEMURL
    {24839, 24839, UrlScheme::kHttps, 0,
     u"/IcelandicOnlineBankingClaimsService.asmx"},             // WSSPARIOBSCOLLECTSYSTEMURL
    {24840, 24840, UrlScheme::kHttps, 0, u"/payments.asmx"},    // WSLiIOBSPAYMENTSYSTEMURL
    {24841, 24841, UrlScheme::kHttps, 0, u"/statements.asmx"},  // WSLiIOBSSTATEMENTSYSTEMURL
    {24848, 24848, UrlScheme::kHttps, 0, u"/claims.asmx"},      // WSLIIOBSCOLLECTSYSTEMURL
    {24849, 24849, UrlScheme::kHttps, 0,
     u"/Payments/20051201/IcelandicOnlineBankingPaymentsService.asmx"},  // WSKbIOBSPAYMENTSYSTEMURL
    {24850, 24850, UrlScheme::kHttps, 0,
     u"/Statements/20051201/IcelandicOnlineBankingStatementsService.asmx"},  // WSKbIOBSSTATEMENTSYSTEMURL
    {24851, 24851, UrlScheme::kHttps, 0,
     u"/Claims/20051201/IcelandicOnlineBankingClaimsService.asmx"},  // WSKbIOBSCOLLECTSYSTEMURL
    {24852, 24852, UrlScheme::kHttps, 0,
     u"/adgerdirv1/IcelandicOnlineBanking/2005/12/01/paymentsService.asmx"},  // WSIsbIOBSPAYMENTSYSTEMURL
    {24853, 24853, UrlScheme::kHttps, 0,
     u"/adgerdirv1/IcelandicOnlineBanking/2005/12/01/statementsService.asmx"},  // WSIsbIOBSSTATEMENTSYSTEMURL
    {24854, 24854, UrlScheme::kHttps, 0,
     u"/adgerdirv1/IcelandicOnlineBanking/2005/12/01/claimsService.asmx"},  // WSIsbIOBSCOLLECTSYSTEMURL
    {24900, 24900, UrlScheme::kHttps, 0,
     u"/ws/OnLineAccess/ClaimsService.asmx"},                            // WSALSKILCOLLECTSYSTEMURL
    {25012, 25012, UrlScheme::kHttps, 0, u"/"},                          // OR-WORKPOINT_ENDPOINT
    {25015, 25015, UrlScheme::kHttps, 0, u""},                           // OR-WORKPOINT_SITEURL
    {25413, 25413, UrlScheme::kHttps, 0, u"/sju"},                       // WS-SENDTOTR-URL
    {25459, 25459, UrlScheme::kHttps, 0, u"/V3/Krofuthjonusta.asmx"},    // WS-MOTUS-URL-CLAIMS
    {25460, 25460, UrlScheme::kHttps, 0, u"/V2/GreidslurService.asmx"},  // WS-MOTUS-URL-PAYMENTS
    {25461, 25461, UrlScheme::kHttps, 0, u"/V2/InnheimtaService.asmx"},  // WS-MOTUS-URL-SERVICE
    {25464, 25464, UrlScheme::kHttps, 0,
     u"/v3/rafraenreikningathjonusta.asmx"},  // WS-MOTUS-URL-INVOICES
    {25488, 25488, UrlScheme::kHttps, 0,
     u"/SOAP/InkassoBasicService/InkassoBasicService.svc"},  // WS-INKASSO-URL-BASIC
    {25505, 25505, UrlScheme::kHttps, 0,
     u"/SOAP/VOVI/IcelandicOnlineBankingClaimsSoap.svc"},  // WS-INKASSO-URL-VOVI
    {25509, 25509, UrlScheme::kHttps, 0,
     u"/SOAP/InkassoBasicService/InkassoBasicService.svc"},  // WS-DEBITUM-URL-BASIC
    {25512, 25512, UrlScheme::kHttps, 0,
     u"/SOAP/VOVI/IcelandicOnlineBankingClaimsSoap.svc"},    // WS-DEBITUM-URL-VOVI
    {25523, 25523, UrlScheme::kHttps, 443, u"/cards/v3"},    // WSISBCREDITCARDSYSTEMURL
    {25922, 25922, UrlScheme::kHttps, 0, u"/api/"},          // EM-BEDS24-CHANNELMANAGER-URL
    {25964, 25964, UrlScheme::kHttps, 0, u"/api/v1/"},       // ZORERARUAPIURL
    {26311, 26311, UrlScheme::kHttps, 0, u"/ocr/convert/"},  // VQOCRCONVERTSERVICEURL
    {26313, 26313, UrlScheme::kHttps, 0, u""},               // SMS-SMSPLIVOSERVERPATH
    {26317, 26317, UrlScheme::kHttps, 0, u""},               // SMS-SMSTWILIOSERVERPATH
    {26320, 26320, UrlScheme::kHttps, 0, u"/"},              // SKARFUR-REST-ENDPOINT
    {26350, 26350, UrlScheme::kHttps, 0,
     u"/media/tollamal/vidmidunartafla_umbuda_01012025.json"},  // CR-JSONURL
    {26352, 26352, UrlScheme::kHttps, 0, u"/api/ocr/"},         // HRAFNAR-OCRCONVERTSERVICEURL
    {28443, 28443, UrlScheme::kHttps, 0, u"/"},                 // WS-KVIKA-SETTLEMENT-CC-BASE-URL
    {28683, 28683, UrlScheme::kHttps, 0,
     u"/SOAP/InkassoBasicService/InkassoBasicService.svc"},  // WS-BPO-URL-BASIC
    {28686, 28686, UrlScheme::kHttps, 0,
     u"/SOAP/VOVI/IcelandicOnlineBankingClaimsSoap.svc"},  // WS-BPO-URL-VOVI
    {28692, 28692, UrlScheme::kHttps, 0, u""},             // VODAFONE-SMS-SERVERPATH
    {28708, 28708, UrlScheme::kHttps, 0,
     u"/BonusExternal/ODataV4/Company('BonusExternal')"},  // BONUSAPIENDPOINT
    {28936, 28936, UrlScheme::kHttps, 0, u"/api/v1/"},     // KONTO-URL
};
static_assert(IsStrictlyAscending<ServiceAddressRow>(kServiceAddresses));

constexpr IdOnly kConfigured[] = {
    {17696},  // HYSING-FTPSERVER
    {25960},  // COSTCO-AP-INVOICE-SFTP-SERVER-NAME
    {25966},  // COMMON_TABLES_REST_WEB_SERVICE_URL
    {25968},  // TRIMBOL_FTP_HOST
    {25972},  // VORSKAL_PATH
};
static_assert(IsStrictlyAscending<IdOnly>(kConfigured));

constexpr NetworkShareRow kNetworkShares[] = {
    {25975, 25975, u"Orilink"},  // GALDIX_PATH
    {25976, 25975, u"Orilink"},  // GALDIX_PATH2
};
static_assert(IsStrictlyAscending<NetworkShareRow>(kNetworkShares));

// The cash-flow statement lines, passed through the message catalogue.
constexpr CaptionRow kCaptions[] = {
    {8192, 3048777, u"Hagnaður samkvæmt rekstrarreikningi"},               // GL-CFTEXT101
    {8208, 3048778, u"Rekstrarliðir sem hafa ekki áhrif á fjárstreymi:"},  // GL-CFTEXT102
    {8224, 3048779, u"Afskriftir"},                                        // GL-CFTEXT103
    {8240, 3048780, u"Reiknuð gjöld vegna verðlagsbreytinga"},             // GL-CFTEXT104
    {8256, 3048781, u"Verðbætur og gengismunur af langtímaskuldum"},       // GL-CFTEXT105
    {8272, 3048782, u"Tekjuskattsskuldbinding, hækkun"},                   // GL-CFTEXT106
    {8336, 3048783, u"Veltufé frá rekstri"},                               // GL-CFTEXT110
    {8352, 3048784, u"Breytingar á rekstrartengdum eignum og skuldum:"},   // GL-CFTEXT111
    {8368, 3048785, u"Skammtímakröfur, hækkun"},                           // GL-CFTEXT112
    {8384, 3048786, u"Birgðir, hækkun"},                                   // GL-CFTEXT113
    {8400, 3048787, u"Skammtímaskuldir, hækkun"},                          // GL-CFTEXT114
    {8432, 3048788, u"Breytingar á rekstrartengdum eignum og skuldum"},    // GL-CFTEXT116
    {8448, 3048789, u"Handbært fé frá rekstri"},                           // GL-CFTEXT117
    {8704, 3048790, u"Fjárfesting í varanlegum rekstrarfjármunum:"},       // GL-CFTEXT201
    {8720, 3048791, u"Fasteignir"},                                        // GL-CFTEXT202
    {8736, 3048792, u"Bifreiðar, vélar og tæki"},                          // GL-CFTEXT203
    {8800, 3048793, u"Söluverð fastafjármuna"},                            // GL-CFTEXT207
    {8816, 3048794, u"Fjárfesting í eignarhlutum í öðrum félögum"},        // GL-CFTEXT208
    {8832, 3048795, u"Söluverð hlutabréfa"},                               // GL-CFTEXT209
    {8848, 3048796, u"Verðbréfaeign, breyting"},                           // GL-CFTEXT210
    {8880, 3048797, u"Fjárfestingarhreyfingar"},                           // GL-CFTEXT212
    {8960, 3048798, u"Tekin langtímalán"},                                 // GL-CFTEXT301
    {8976, 3048799, u"Afborganir langtímalána"},                           // GL-CFTEXT302
    {8992, 3048800, u"Innborgað hlutafé"},                                 // GL-CFTEXT303
    {9008, 3048801, u"Arður til hluthafa"},                                // GL-CFTEXT304
    {9024, 3048802, u"Eigin hlutabréf, breyting"},                         // GL-CFTEXT305
    {9056, 3048803, u"Fjármögnunarhreyfingar"},                            // GL-CFTEXT307
    {9072, 3048804, u"Hækkun (lækkun) á handbæru fé"},                     // GL-CFTEXT308
    {9088, 3048805, u"Handbært fé í ársbyrjun"},                           // GL-CFTEXT309
    {9104, 3048806, u"Handbært fé í árslok"},                              // GL-CFTEXT310
};
static_assert(IsStrictlyAscending<CaptionRow>(kCaptions));

// The report fonts of the cash-flow and balance-sheet statements, all Times New Roman.
constexpr FontRow kFonts[] = {
    {9217, kFontStyleBold, 16},    // GL-CFFONTSUPERSCRIPT
    {9218, kFontStyleBold, 11},    // GL-CFFONTSUBHEADER
    {9219, 0, 10},                 // GL-CFFONTLINES
    {9220, kFontStyleBold, 11},    // GL-CFFONTSUBSCRIPT
    {9221, kFontStyleItalic, 8},   // GL-CFFONTSIGNATURE
    {16388, kFontStyleBold, 16},   // GL-BSFONTSUPERSCRIPT
    {16389, kFontStyleBold, 11},   // GL-BSFONTSUBHEADER
    {16390, 0, 10},                // GL-BSFONTLINES
    {16391, kFontStyleBold, 11},   // GL-BSFONTSUBSCRIPT
    {16392, kFontStyleItalic, 8},  // GL-BSFONTSIGNATURE
};
static_assert(IsStrictlyAscending<FontRow>(kFonts));

}  // namespace

std::span<const IdText> LiteralTextDefaultRows() { return kLiteral; }
std::span<const ServiceAddressRow> ServiceAddressRows() { return kServiceAddresses; }
std::span<const IdOnly> ConfiguredTextDefaultRows() { return kConfigured; }
std::span<const NetworkShareRow> NetworkShareRows() { return kNetworkShares; }
std::span<const CaptionRow> CaptionRows() { return kCaptions; }
std::span<const FontRow> FontRows() { return kFonts; }

}  // namespace brennic
