// The conversions of the service: our reader in place of the outside library, with the errors
// wrapped as the callers read them.
#include "documents/edoc/bdocs_service.h"
#include "documents/edoc/order_row_mapper.h"
#include "documents/edoc/safe_xml.h"
#include "documents/edoc/ubl_reader.h"
#include "platform/regular_expression.h"

namespace brennic {
namespace {

// An InvoicedQuantity with an empty unitCode gets C62 ("one", UN/ECE Recommendation 20).
constexpr char16_t kEmptyUnitCode[] = u"(?i)(InvoicedQuantity\\s*unitCode\\=\\\")(\\\".)";
constexpr char16_t kOneUnitCode[] = u"${1}C62${2}";
// The pattern cannot backtrack much; the bound only guards against a pathological text.
constexpr uint32_t kUnitCodeMatchLimit = 10000000;

template <class Read>
auto Wrapped(const char16_t* operation, Read read) {
  try {
    return read();
  } catch (const Exception& error) {
    throw Exception(String(u"Villa í ") + operation + u": " + error.Message());
  }
}

}  // namespace

TDocPart<IvqBDocsInvoice> TBDocsService::ConvertInvoiceToRmObj(const String& theInvoiceXml) {
  const String xml = RegExReplace(theInvoiceXml, kEmptyUnitCode, kOneUnitCode,
                                  {.ignoreCase = true, .matchLimit = kUnitCodeMatchLimit});
  return Wrapped(u"ConvertInvoiceToRmObj", [&xml] { return ReadUblInvoice(xml); });
}

TDocPart<IvqBDocsCreditNote> TBDocsService::ConvertCreditNoteToRmObj(
    const String& theCreditNoteXml) {
  return Wrapped(u"ConvertCreditNoteToRmObj",
                 [&theCreditNoteXml] { return ReadUblCreditNote(theCreditNoteXml); });
}

TDocPart<IvqBDocsOrder> TBDocsService::ConvertOrderToRmIObj(const String& theOrderXml) {
  return Wrapped(u"ConvertOrderToRmIObj", [&theOrderXml] { return ReadUblOrder(theOrderXml); });
}

std::unique_ptr<TBDOCOrder> TBDocsService::ConvertOrderToRmObj(const String& theXml,
                                                               const String&) {
  constexpr char16_t kOperation[] = u"Villa í ConvertOrderToRmObj: ";
  try {
    const TDocPart<IvqBDocsOrder> order = ReadUblOrder(theXml);
    return TBDocOrderRowMapper().MapRowBDocs(order.get());
  } catch (const EXmlDocumentError& refused) {
    throw EBDocsException(kOperation + refused.Message());
  } catch (const Exception& error) {
    throw Exception(kOperation + error.Message());
  }
}

String TBDocsService::ConvertRmOrderToXml(const TBDOCOrder&, const String&) { return String(); }

}  // namespace brennic
