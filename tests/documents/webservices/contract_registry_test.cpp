// After the install every type of the contract data resolves by namespace and XML name, every
// interface lists its operations in order with their SOAP actions, and a second install changes
// nothing.
#include <gtest/gtest.h>

#include "documents/webservices/contract_test_support.h"
#include "documents/webservices/generated/invoice_exchange_contract.h"
#include "documents/webservices/generated/online_banking_contract.h"
#include "documents/webservices/generated/tax_return_contract.h"
#include "foundation/installation_secrets.h"

namespace brennic::test {
namespace {

using ContractRegistry = ContractTest;

// Asks the registry of installed web service contracts for types and interfaces and compares the
// answers with the contract data and with tables written out here. Types are looked up by
// namespace URI and XML name, interfaces by their name. The first test walks kContracts and the
// second indexes it, so the expected counts there belong to positions 0, 1 and 2 and have to move
// with them. The last two tests disturb the installed state: one installs again, the other empties
// a setting that a namespace needs.
const TWsContract* const kContracts[] = {&ws::online_banking::OnlineBankingContract(),
                                         &ws::tax_return::TaxReturnContract(),
                                         &ws::invoice_exchange::InvoiceExchangeContract()};

// Compares addresses and not names, so a type counts as found when the registry returns the
// contract's own object, not an equal copy.
bool Holds(const std::vector<const TWsType*>& types, const TWsType* type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

TEST_F(ContractRegistry, EveryTypeResolvesByNamespaceAndXmlName) {
  for (const TWsContract* contract : kContracts) {
    for (const TWsType* type : contract->Types) {
      // Looks for the type among the results instead of expecting a single one, because several
      // types may share both namespace and XML name, as the two for "Claim" do below.
      EXPECT_TRUE(Holds(
          FindWebServiceTypes(WebServiceNamespaceUri(*type->Namespace), String(type->XmlName)),
          type))
          << ToUtf8(type->Name);
    }
  }
  const String base = u"http://IcelandicOnlineBanking/2005/12/01/";
  // Returns the types' own names, which tell apart what the XML name does not: the XML name
  // "BatchStatus" belongs to BatchStatus in one namespace and to BatchStatus2 in another.
  const auto named = [&](const String& group, const String& xml) {
    std::vector<String> names;
    for (const TWsType* type : FindWebServiceTypes(base + group, xml))
      names.emplace_back(type->Name);
    return names;
  };
  EXPECT_EQ(named(u"PaymentTypes", u"BatchStatus"), std::vector<String>{u"BatchStatus"});
  EXPECT_EQ(named(u"ClaimTypes", u"BatchStatus"), std::vector<String>{u"BatchStatus2"});
  EXPECT_EQ(named(u"PaymentTypes", u"Payment"), std::vector<String>{u"Payment"});
  EXPECT_EQ(named(u"ClaimTypes", u"Payment"), std::vector<String>{u"Payment2"});
  // Here the namespace does not decide either: both types carry the same pair, and the lookup has
  // to return both, in this order.
  EXPECT_EQ(named(u"ClaimTypes", u"Claim"), (std::vector<String>{u"Claim", u"Claim2"}));
  EXPECT_EQ(named(u"ClaimTypes", u"ClaimKey"), (std::vector<String>{u"ClaimKey", u"ClaimKey2"}));
  // A known name in the wrong namespace gives an empty result, neither an error nor a match from
  // another namespace.
  EXPECT_TRUE(named(u"CommonTypes", u"Payment").empty());
}

// The counts of the contracts' classes, lists and enumerations, which the transcription must keep.
TEST_F(ContractRegistry, TheContractsHoldAllTheirTypes) {
  const struct {
    const TWsContract* Contract;
    int Records, Lists, Enumerations;
  } kCases[] = {
      {kContracts[0], 54, 15, 13}, {kContracts[1], 48, 19, 2}, {kContracts[2], 19 + 86, 12, 0}};
  for (const auto& c : kCases) {
    int records = 0, lists = 0, enumerations = 0;
    for (const TWsType* type : c.Contract->Types) {
      // A comparison adds 1 when true and 0 when false, so each type raises the counter of its own
      // kind.
      records += type->Kind == TWsKind::kRecord;
      lists += type->Kind == TWsKind::kList;
      enumerations += type->Kind == TWsKind::kEnumeration;
    }
    EXPECT_EQ(records, c.Records) << ToUtf8(c.Contract->Name);
    EXPECT_EQ(lists, c.Lists) << ToUtf8(c.Contract->Name);
    EXPECT_EQ(enumerations, c.Enumerations) << ToUtf8(c.Contract->Name);
  }
}

TEST_F(ContractRegistry, InterfacesListTheirOperationsInOrderWithTheirActions) {
  const struct {
    std::u16string_view Interface, ActionBase;
    std::vector<std::u16string_view> Operations;
  } kCases[] = {
      {u"IcelandicOnlineBankingPaymentsSoap",
       u"http://IcelandicOnlineBanking/2005/12/01/",
       {u"DoPayment", u"DoPayments", u"GetPaymentResult", u"GetPaymentsResult"}},
      {u"IcelandicOnlineBankingStatementsSoap",
       u"http://IcelandicOnlineBanking/2005/12/01/",
       {u"GetAccountStatement", u"GetCurrencyRates"}},
      {u"IcelandicOnlineBankingClaimsSoap",
       u"http://IcelandicOnlineBanking/2005/12/01/",
       {u"CreateClaims", u"AlterClaims", u"CancelClaims", u"CreateClaim", u"AlterClaim",
        u"CancelClaim", u"GetClaimOperationResult", u"QueryClaims", u"QueryClaim",
        u"QueryPayments"}},
      {u"ThjonusturSoap",
       u"skattur.test/framtal/",
       {u"SkilaFramtaliStr",
        u"SkilaFramtali",
        u"VilluprofaFramtalStr",
        u"VilluprofaFramtal",
        u"SaekjaSkilmala",
        u"StadfestaSkilmala",
        u"SaekjaForskraningu",
        u"AthugaTengingu",
        u"AthugaSkilriki",
        u"AthugaSkilrikiOgTengilid",
        u"SendaFrestlista",
        u"SaekjaVeflykilAFrestlista",
        u"SaekjaFramtalPDF",
        u"SaekjaSkilFramtala",
        u"SaekjaSkilFramteljanda",
        u"SaekjaAritunarupplysingar",
        u"SaekjaSamanburdSkilaOgFrestlista",
        u"SkilaSkattalegumArsreikningi",
        u"FaUtreikningEinstaklinga",
        u"SvaraSpurningum",
        u"SvorVidSpurningum",
        u"SkilaArsreikningaskraArsreikningi",
        u"FaGrunnArsreikningFraArsreikningaskra",
        u"HefurSkiladArsreikningaskraArsreikningi",
        u"OskaSamskottunar",
        u"SaekjaSkattumdaemi"}},
      {u"DispatcherSoap",
       u"urn:exchange.test:dispatcher:messaging/",
       {u"Ping",
        u"Authenticate",
        u"Prevalidate",
        u"TestValidate",
        u"GetMessage",
        u"GetMessageS",
        u"GetPendingMessages",
        u"GetPendingMessagesS",
        u"GetStatus",
        u"GetStatusS",
        u"SetStatusAsReceived",
        u"SetStatusAsReceivedS",
        u"SetStatusAsProcessed",
        u"SetStatusAsProcessedS",
        u"SetStatusAsFailed",
        u"SetStatusAsFailedS",
        u"CreateBusinessTransaction",
        u"CreateBusinessTransaction2",
        u"CreateBusinessTransaction3",
        u"CreateBusinessTransactionS",
        u"CreateMessage",
        u"CreateMessageS",
        u"CreateLogMessage",
        u"CreateLogMessageS",
        u"AddLogs",
        u"AddLogsS",
        u"AddDocument",
        u"AddDocumentS",
        u"GetDocument",
        u"GetDocumentS",
        u"GetDocumentInfo",
        u"GetDocumentInfoS",
        u"TransformDocument",
        u"TransformDocumentWithParameters",
        u"TransformDocumentS",
        u"GetMessageStatuses",
        u"GetMessageTraces",
        u"GetMessageAttributeValue",
        u"GetGlobalMessageAttributeValue",
        u"GetMessageIdsByAttributeByQuery",
        u"SetMessageAttribute",
        u"Notify",
        u"NotifyS"}},
  };
  // Catches an interface that is registered but not listed here. The loop below looks each one up
  // by name, so the order of the interfaces themselves is not checked, unlike that of their
  // operations.
  ASSERT_EQ(WebServiceInterfaces().size(), std::size(kCases));
  for (const auto& c : kCases) {
    const TWsInterface& interface = Interface(c.Interface);
    // Has to stop the test on a mismatch, since the loop indexes both lists with one counter and
    // would run past the shorter one.
    ASSERT_EQ(interface.Operations.size(), c.Operations.size()) << ToUtf8(c.Interface);
    for (size_t i = 0; i < c.Operations.size(); ++i) {
      EXPECT_EQ(interface.Operations[i].Name, c.Operations[i]);
      // The action is the base followed directly by the operation's name, so the base has to end
      // in its own separator: "urn:exchange.test:dispatcher:messaging/" and "Ping" give
      // "urn:exchange.test:dispatcher:messaging/Ping".
      EXPECT_EQ(WsSoapAction(interface, c.Operations[i]),
                String(c.ActionBase) + String(c.Operations[i]));
    }
  }
}

TEST_F(ContractRegistry, ASecondInstallChangesNothing) {
  // The pointers are copied into a vector before the second install, so that the later comparison
  // is with the earlier state and not with the registry itself. Equal vectors mean the same
  // objects in the same order, with none added.
  const std::vector<const TWsInterface*> before(WebServiceInterfaces().begin(),
                                                WebServiceInterfaces().end());
  const auto claims =
      FindWebServiceTypes(u"http://IcelandicOnlineBanking/2005/12/01/ClaimTypes", u"Claim");
  InstallWebServiceContracts();
  EXPECT_EQ(std::vector<const TWsInterface*>(WebServiceInterfaces().begin(),
                                             WebServiceInterfaces().end()),
            before);
  // Types registered a second time would show up here as four entries instead of two.
  EXPECT_EQ(FindWebServiceTypes(u"http://IcelandicOnlineBanking/2005/12/01/ClaimTypes", u"Claim"),
            claims);
}

// The namespaces' settings are read when a message is made, and a missing one is named.
TEST_F(ContractRegistry, AMessageWhoseNamespaceSettingIsMissingFailsNamingIt) {
  SetInstallationSecret(u"TaxReturnServiceHost", u"");
  const String sender = u"s";
  // The arguments are passed as untyped pointers to the values, so sender has to stay alive until
  // the call has returned.
  const void* args[] = {&sender};
  try {
    WriteWsRequest(Interface(u"ThjonusturSoap"), u"AthugaSkilriki", args);
    // Reached when the request is written without an error; the test fails here, as the exception
    // is the expected outcome.
    FAIL() << "written without its namespace";
  } catch (const EWebServiceError& error) {
    EXPECT_EQ(error.Message(), u"The installation setting TaxReturnServiceHost is missing.");
  }
  // If the empty host were simply joined to the rest, the namespace would become "/framtal". No
  // type may be found under such a cut-off name, and the lookup answers with an empty result where
  // writing a request raises.
  EXPECT_TRUE(FindWebServiceTypes(u"/framtal", u"SvarInfoSkil").empty());
}

}  // namespace
}  // namespace brennic::test
