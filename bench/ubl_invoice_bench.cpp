// Reading a large received UBL 2.1 invoice and walking its lines once, as the service's loops
// do (the count and the i-th line on every turn, then what each line is checked for). The time
// should grow with the number of lines, not with its square: 40,000 lines make about 50 MB.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <cstdint>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "documents/edoc/ubl_namespaces.h"
#include "documents/edoc/ubl_reader.h"
#include "documents/edoc/xml_well_formed.h"
#include "platform/text.h"

namespace brennic {
namespace {

// About 1,250 bytes a line, written as senders write them: indented, with a note, a
// description, an allowance, a tax total and the item's tax category.
std::string InvoiceLine(int n) {
  const std::string id = std::to_string(n);
  return "  <cac:InvoiceLine>\n    <cbc:ID>" + id + "</cbc:ID>\n    <cbc:Note>Afhent á lager " +
         id +
         "</cbc:Note>\n    <cbc:InvoicedQuantity unitCode=\"C62\">3</cbc:InvoicedQuantity>\n"
         "    <cbc:LineExtensionAmount currencyID=\"ISK\">1656.25</cbc:LineExtensionAmount>\n"
         "    <cac:OrderLineReference><cbc:LineID>" +
         id +
         "</cbc:LineID></cac:OrderLineReference>\n    <cac:AllowanceCharge>\n"
         "      <cbc:ChargeIndicator>false</cbc:ChargeIndicator>\n"
         "      <cbc:AllowanceChargeReason>Magnafsláttur</cbc:AllowanceChargeReason>\n"
         "      <cbc:Amount currencyID=\"ISK\">10.00</cbc:Amount>\n    </cac:AllowanceCharge>\n"
         "    <cac:TaxTotal>\n      <cbc:TaxAmount currencyID=\"ISK\">397.50</cbc:TaxAmount>\n"
         "    </cac:TaxTotal>\n    <cac:Item>\n      <cbc:Description>" +
         std::string(20, 'x') + "</cbc:Description>\n      <cbc:Name>Vara " + id +
         "</cbc:Name>\n      <cac:SellersItemIdentification><cbc:ID>V-" + id +
         "</cbc:ID></cac:SellersItemIdentification>\n      <cac:ClassifiedTaxCategory>\n"
         "        <cbc:ID>S</cbc:ID>\n        <cbc:Percent>24</cbc:Percent>\n"
         "        <cac:TaxScheme><cbc:ID>VAT</cbc:ID></cac:TaxScheme>\n"
         "      </cac:ClassifiedTaxCategory>\n    </cac:Item>\n    <cac:Price>\n"
         "      <cbc:PriceAmount currencyID=\"ISK\">552.08</cbc:PriceAmount>\n"
         "      <cbc:BaseQuantity unitCode=\"C62\">1</cbc:BaseQuantity>\n    </cac:Price>\n"
         "  </cac:InvoiceLine>\n";
}

std::string Invoice(int lines) {
  const std::string ns(kUblSchemaNamespace);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Invoice xmlns=\"" + ns +
                    "Invoice-2\" xmlns:cac=\"" + ns + "CommonAggregateComponents-2\" xmlns:cbc=\"" +
                    ns +
                    "CommonBasicComponents-2\">\n  <cbc:ID>R-1</cbc:ID>\n"
                    "  <cbc:IssueDate>2024-05-07</cbc:IssueDate>\n"
                    "  <cbc:DocumentCurrencyCode>ISK</cbc:DocumentCurrencyCode>\n";
  for (int n = 1; n <= lines; ++n) xml += InvoiceLine(n);
  xml +=
      "  <cac:LegalMonetaryTotal><cbc:PayableAmount currencyID=\"ISK\">1</cbc:PayableAmount>"
      "</cac:LegalMonetaryTotal>\n</Invoice>\n";
  return xml;
}

// What the checks of a line read of it.
double WalkLines(const IvqBDocsInvoice& invoice) {
  double sum = 0;
  for (int32_t i = 0; i < invoice.GetInvoiceLineCount(); ++i) {
    const TDocPart<IvqBDocsInvoiceLine> line = invoice.GetInvoiceLine(i);
    sum += line->GetLineExtensionAmount() + line->GetInvoicedQuantity() + line->GetTaxPercent();
    sum += static_cast<double>(line->GetSellersItemId().size() + line->GetLineReference().size());
    for (int32_t c = 0; c < line->GetAllowanceChargeCount(); ++c) {
      sum += line->GetAllowanceCharge(c)->GetAmount();
    }
  }
  return sum;
}

void BM_ReadInvoiceAndWalkLines(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string utf8 = Invoice(lines);
  const String xml = FromUtf8(utf8);
  for (auto _ : state) {
    const TDocPart<IvqBDocsInvoice> invoice = ReadUblInvoice(xml);
    benchmark::DoNotOptimize(WalkLines(*invoice));
  }
  state.counters["lines"] = lines;
  state.counters["MB"] = static_cast<double>(utf8.size()) / 1e6;
  state.SetLabel("pugixml " + std::to_string(PUGIXML_VERSION) + ", " + XML_ExpatVersion());
}
BENCHMARK(BM_ReadInvoiceAndWalkLines)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The passes of the read on the same 40,000 lines, one at a time: our tree as it was built
// before (blank pieces dropped) and as it is built now (blank pieces kept), the conforming
// parser's check with XML's namespace rules that the reader makes (the remittance import's
// check without them costs about the same), and a tree the conforming parser would build in our
// tree's place (names kept once, each element's attributes and text copied out of its events).
// The check and our tree together cost less than that tree alone.
size_t PugiPass(const std::string& utf8, unsigned options) {
  pugi::xml_document document;
  return document.load_buffer(utf8.data(), utf8.size(), options, pugi::encoding_utf8) ? 1 : 0;
}

struct TEventTree {
  struct TNode {
    int32_t name;
    int32_t parent;
    size_t firstAttribute, attributeCount;
    std::string text;
  };
  std::unordered_map<std::string, int32_t> names;
  std::vector<TNode> nodes;
  std::vector<std::string> attributes;
  std::vector<int32_t> open;

  static void XMLCALL Start(void* data, const XML_Char* name, const XML_Char** attributes) {
    auto& tree = *static_cast<TEventTree*>(data);
    const auto named = tree.names.emplace(name, static_cast<int32_t>(tree.names.size())).first;
    const size_t first = tree.attributes.size();
    for (const XML_Char** a = attributes; *a; ++a) tree.attributes.emplace_back(*a);
    tree.nodes.push_back({named->second,
                          tree.open.empty() ? -1 : tree.open.back(),
                          first,
                          (tree.attributes.size() - first) / 2,
                          {}});
    tree.open.push_back(static_cast<int32_t>(tree.nodes.size() - 1));
  }
  static void XMLCALL End(void* data, const XML_Char*) {
    static_cast<TEventTree*>(data)->open.pop_back();
  }
  static void XMLCALL Text(void* data, const XML_Char* text, int length) {
    auto& tree = *static_cast<TEventTree*>(data);
    tree.nodes[static_cast<size_t>(tree.open.back())].text.append(text,
                                                                  static_cast<size_t>(length));
  }
};

size_t EventTreePass(const std::string& utf8) {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  TEventTree tree;
  XML_SetUserData(parser, &tree);
  XML_SetElementHandler(parser, TEventTree::Start, TEventTree::End);
  XML_SetCharacterDataHandler(parser, TEventTree::Text);
  const bool parsed =
      XML_Parse(parser, utf8.data(), static_cast<int>(utf8.size()), XML_TRUE) == XML_STATUS_OK;
  XML_ParserFree(parser);
  return parsed ? tree.nodes.size() : 0;
}

void BM_ReadPasses(benchmark::State& state) {
  const std::string utf8 = Invoice(40000);
  const char* const labels[] = {"our tree, blank pieces dropped", "our tree, blank pieces kept",
                                "the conforming parser's check, namespaces too",
                                "a tree of the conforming parser's events"};
  const auto pass = static_cast<size_t>(state.range(0));
  for (auto _ : state) {
    switch (pass) {
      case 0:
        benchmark::DoNotOptimize(PugiPass(utf8, pugi::parse_default));
        break;
      case 1:
        benchmark::DoNotOptimize(PugiPass(utf8, pugi::parse_default | pugi::parse_ws_pcdata));
        break;
      case 2:
        CheckNamespaceWellFormedXml(utf8);
        break;
      default:
        benchmark::DoNotOptimize(EventTreePass(utf8));
        break;
    }
  }
  state.SetLabel(labels[pass]);
}
BENCHMARK(BM_ReadPasses)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

// A document that validates against the schema and costs a reader that looks a prefix up among
// all the declarations in scope: as many unused declarations on the document element as notes.
std::string InvoiceWithDeclarations(int count) {
  const std::string ns(kUblSchemaNamespace);
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Invoice xmlns=\"" + ns +
                    "Invoice-2\" xmlns:cbc=\"" + ns + "CommonBasicComponents-2\"";
  for (int n = 0; n < count; ++n)
    xml += " xmlns:n" + std::to_string(n) + "=\"urn:n:" + std::to_string(n) + "\"";
  xml += ">\n  <cbc:ID>R-1</cbc:ID>\n";
  for (int n = 0; n < count; ++n)
    xml += "  <cbc:Note>Athugasemd " + std::to_string(n) + "</cbc:Note>\n";
  return xml + "</Invoice>\n";
}

void BM_ReadInvoiceWithManyDeclarations(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string utf8 = InvoiceWithDeclarations(count);
  const String xml = FromUtf8(utf8);
  for (auto _ : state) benchmark::DoNotOptimize(ReadUblInvoice(xml)->GetInvoiceId());
  state.counters["declarations"] = count;
  state.counters["MB"] = static_cast<double>(utf8.size()) / 1e6;
}
BENCHMARK(BM_ReadInvoiceWithManyDeclarations)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace brennic

BENCHMARK_MAIN();
