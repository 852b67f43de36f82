// Reading a large received UBL 2.1 invoice and walking its lines once, as the service's loops
// do (the count and the i-th line on every turn, then what each line is checked for). The time
// should grow with the number of lines, not with its square: 40,000 lines make about 50 MB.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>
#include <string>

#include "documents/edoc/ubl_namespaces.h"
#include "documents/edoc/ubl_reader.h"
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
  state.SetLabel("pugixml " + std::to_string(PUGIXML_VERSION));
}
BENCHMARK(BM_ReadInvoiceAndWalkLines)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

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
