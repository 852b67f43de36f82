/*
 * Turns a parsed invoice, credit note or order into indented text, one getter's result per line,
 * so that two readings of a document can be compared as strings. Each public function fills a
 * TDescription of its own and passes it down through the field functions, which hand over their
 * getters as lambdas so that a raise is caught at the getter that caused it. Lines stand in the
 * order of the calls, so moving a call changes the text. Two further functions take the XML itself
 * and describe what a TBDocsService finds in it, one of them working in a temporary folder and
 * listing the files left there. What differs between runs, such as the folder and generated file
 * names, is kept out of the text.
 */
#include "documents/ubl_description.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

#include "documents/edoc/bdocs_service.h"
#include "platform/exception.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brennic::test {
namespace {

// Writes "name=value" lines, a part's lines indented below its name; a getter that raises
// writes "name!message" and the walk goes on.
class TDescription {
 public:
  // The getter runs inside the try, and its result goes to a stream of its own first, so a raise
  // leaves one "name!message" line and no half-written value. Only Exception is caught; an error
  // of another type ends the whole description.
  template <class Get>
  void Value(const char* name, Get get) {
    std::ostringstream value;
    try {
      // The getter's return type picks the Write overload and with it the form: text is quoted,
      // numbers and booleans are bare.
      Write(value, get());
    } catch (const Exception& error) {
      Line(std::string(name) + "!" + ToUtf8(error.Message()));
      return;
    }
    Line(std::string(name) + "=" + value.str());
  }

  // A part given by a getter: its lines below its name, or "null".
  template <class Get, class Describe>
  void Part(const char* name, Get get, Describe describe) {
    try {
      // The getter is called once and its result is held until the part is described, so a part
      // handed over by an owning pointer stays alive that long.
      const auto part = get();
      Line(std::string(name) + (part ? ":" : "=null"));
      if (!part) return;
      // The depth goes back only when describe returns. A describe function should therefore read
      // through Value, Part or Parts, which deal with an Exception themselves, and not call a
      // getter directly.
      ++fDepth;
      describe(*this, *part);
      --fDepth;
    } catch (const Exception& error) {
      Line(std::string(name) + "!" + ToUtf8(error.Message()));
    }
  }

  // count parts, each by its index.
  template <class Count, class Get, class Describe>
  void Parts(const char* name, Count count, Get get, Describe describe) {
    // Stays 0 when count raises: Value has then written the error line and the loop does not run.
    // With two parts the text is "name=2", then "name[0]:" and "name[1]:", each with its lines
    // below.
    int32_t n = 0;
    Value(name, [&] { return n = count(); });
    for (int32_t i = 0; i < n; ++i) {
      // The built name is a temporary that lives until this call ends, so the pointer from c_str()
      // holds throughout Part. A raise for one index is written in its place, and the next index
      // is still read.
      Part((std::string(name) + "[" + std::to_string(i) + "]").c_str(), [&] { return get(i); },
           describe);
    }
  }

  std::string Text() const { return fText; }

 private:
  // A value on one line: a quote, a backslash and a control character are escaped, and so is
  // every byte past ASCII of a byte string, which need not be text.
  static void Quoted(std::ostream& out, std::string_view value, bool bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    out << '"';
    for (const char c : value) {
      // Plain char may be signed; without the cast a byte past ASCII could be negative and index
      // outside kHex.
      const auto byte = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out << '\\' << c;
      } else if (byte < 0x20 || byte == 0x7f || (bytes && byte >= 0x80)) {
        // Two hex digits, high half first: a line feed, 0x0a, becomes \x0a. The UTF-8 bytes c3 be
        // stay as they are in text, but become \xc3\xbe in a byte string.
        out << "\\x" << kHex[byte >> 4] << kHex[byte & 15];
      } else {
        out << c;
      }
    }
    out << '"';
  }
  // Text is turned into UTF-8 first, so letters past ASCII stay readable in the description.
  static void Write(std::ostream& out, const String& value) { Quoted(out, ToUtf8(value), false); }
  static void Write(std::ostream& out, const AnsiStr& value) { Quoted(out, value, true); }
  // Without this overload a bool would be promoted to int32_t and written as 1 or 0.
  static void Write(std::ostream& out, bool value) { out << (value ? "true" : "false"); }
  static void Write(std::ostream& out, int32_t value) { out << value; }
  static void Write(std::ostream& out, double value) {
    // Seventeen digits tell any two doubles apart, so a difference in the last bit shows. The
    // price is a longer form for some values: 0.1 is written as 0.10000000000000001.
    out.precision(17);
    out << value;
  }

  // Two blanks per level, so a field of a part within a part starts after four. Each line ends
  // with a line feed, the last one too.
  void Line(const std::string& line) { fText += std::string(2 * fDepth, ' ') + line + "\n"; }

  std::string fText;
  int fDepth = 0;
};

// This function and those like it have the form in which Part calls describe: the description,
// then the part by reference. The quoted names are written by hand and have to be kept in step
// with the getters beside them.
void TaxCategoryFields(TDescription& d, const IvqTaxCategory& c) {
  d.Value("GetId", [&] { return c.GetId(); });
  d.Value("GetPercent", [&] { return c.GetPercent(); });
}

void AllowanceChargeFields(TDescription& d, const IvqAllowanceCharge& c) {
  d.Value("GetChargeIndicator", [&] { return c.GetChargeIndicator(); });
  d.Value("GetReason", [&] { return c.GetReason(); });
  d.Value("GetMultiplierFactor", [&] { return c.GetMultiplierFactor(); });
  d.Value("GetAmount", [&] { return c.GetAmount(); });
  d.Value("GetCurrencyCode", [&] { return c.GetCurrencyCode(); });
  d.Value("GetBaseAmount", [&] { return c.GetBaseAmount(); });
  d.Part(
      "GetTaxCategory", [&] { return c.GetTaxCategory(); }, TaxCategoryFields);
}

// Takes the common base, so a price, a line and a whole document can all be passed. It opens no
// part of its own: the charges are written at the caller's depth.
void AllowanceChargesFields(TDescription& d, const IvqAllowanceCharges& charges) {
  d.Parts(
      "GetAllowanceCharge", [&] { return charges.GetAllowanceChargeCount(); },
      [&](int32_t i) { return charges.GetAllowanceCharge(i); }, AllowanceChargeFields);
}

void TaxTotalFields(TDescription& d, const IvqTaxTotal& t) {
  d.Value("GetTaxAmount", [&] { return t.GetTaxAmount(); });
  // The name stands both for the count and for the elements, here and in the other Parts calls,
  // although the count comes from a getter of its own.
  d.Parts(
      "GetTaxSubtotal", [&] { return t.GetTaxSubtotalCount(); },
      [&](int32_t i) { return t.GetTaxSubtotal(i); },
      [](TDescription& s, const IvqTaxSubtotal& subtotal) {
        // The category is all that is written of a subtotal; one without a category still shows as
        // a numbered part with "GetTaxCategory=null" below it.
        s.Part(
            "GetTaxCategory", [&] { return subtotal.GetTaxCategory(); }, TaxCategoryFields);
      });
}

void PriceFields(TDescription& d, const IvqPrice& p) {
  d.Value("GetPriceAmount", [&] { return p.GetPriceAmount(); });
  d.Value("GetBaseQuantity", [&] { return p.GetBaseQuantity(); });
  // These run inside the part GetPrice, one level deeper than the line's own charges. Only the
  // indentation tells the two apart, as their names are the same.
  AllowanceChargesFields(d, p);
}

void ItemFields(TDescription& d, const IvqItem& item) {
  d.Value("GetName", [&] { return item.GetName(); });
  d.Value("GetSellersItemId", [&] { return item.GetSellersItemId(); });
  d.Value("GetTaxCategoryId", [&] { return item.GetTaxCategoryId(); });
  d.Value("GetTaxPercent", [&] { return item.GetTaxPercent(); });
}

// The fields both kinds of line share, called last by each of them so that its own fields come
// first.
void DocumentLineFields(TDescription& d, const IvqDocumentLine& line) {
  d.Value("GetUnitCode", [&] { return line.GetUnitCode(); });
  d.Parts(
      "GetTaxTotal", [&] { return line.GetTaxTotalCount(); },
      [&](int32_t i) { return line.GetTaxTotal(i); }, TaxTotalFields);
  d.Part(
      "GetPrice", [&] { return line.GetPrice(); }, PriceFields);
  d.Value("GetLineExtensionAmount", [&] { return line.GetLineExtensionAmount(); });
  d.Value("GetLineReference", [&] { return line.GetLineReference(); });
  AllowanceChargesFields(d, line);
}

void InvoiceLineFields(TDescription& d, const IvqBDocsInvoiceLine& line) {
  d.Value("GetLineId", [&] { return line.GetLineId(); });
  d.Value("GetInvoicedQuantity", [&] { return line.GetInvoicedQuantity(); });
  // An invoice line gives item and tax data through getters of its own, so they stand directly
  // under the line, while a credit note line has them one level down under GetItem.
  d.Value("GetItemName", [&] { return line.GetItemName(); });
  d.Value("GetSellersItemId", [&] { return line.GetSellersItemId(); });
  d.Value("GetTaxCategoryId", [&] { return line.GetTaxCategoryId(); });
  d.Value("GetTaxPercent", [&] { return line.GetTaxPercent(); });
  DocumentLineFields(d, line);
}

void CreditNoteLineFields(TDescription& d, const IvqCreditNoteLine& line) {
  d.Value("GetCreditedQuantity", [&] { return line.GetCreditedQuantity(); });
  // A line without an item gives "GetItem=null", and the shared fields still follow.
  d.Part(
      "GetItem", [&] { return line.GetItem(); }, ItemFields);
  DocumentLineFields(d, line);
}

void PartyFields(TDescription& d, const IvqParty& p) {
  d.Value("GetPartyId", [&] { return p.GetPartyId(); });
  d.Value("GetName", [&] { return p.GetName(); });
  d.Value("GetStreetName", [&] { return p.GetStreetName(); });
  d.Value("GetPostalZone", [&] { return p.GetPostalZone(); });
  d.Value("GetCountryCode", [&] { return p.GetCountryCode(); });
  d.Value("GetLegalId", [&] { return p.GetLegalId(); });
}

// The fields an invoice and a credit note have in common, written at the outermost level right
// after the document's id.
void DocumentFields(TDescription& d, const IvqBDocsDocument& doc) {
  d.Value("GetCustomizationId", [&] { return doc.GetCustomizationId(); });
  d.Value("GetOrderReferenceId", [&] { return doc.GetOrderReferenceId(); });
  d.Value("GetIssueDate", [&] { return doc.GetIssueDate(); });
  d.Value("GetNote", [&] { return doc.GetNote(); });
  d.Value("GetDocumentCurrencyCode", [&] { return doc.GetDocumentCurrencyCode(); });
  d.Value("GetReferenceText", [&] { return doc.GetReferenceText(); });
  d.Value("GetSecondaryReferenceText", [&] { return doc.GetSecondaryReferenceText(); });
  d.Part(
      "GetSupplierParty", [&] { return doc.GetSupplierParty(); }, PartyFields);
  d.Part(
      "GetAccountingReference", [&] { return doc.GetAccountingReference(); },
      [](TDescription& r, const IvqAccountingReference& reference) {
        r.Value("GetDepartmentCode", [&] { return reference.GetDepartmentCode(); });
        r.Value("GetPeppolDepartmentCode", [&] { return reference.GetPeppolDepartmentCode(); });
      });
  d.Part(
      "GetMonetaryTotal", [&] { return doc.GetMonetaryTotal(); },
      [](TDescription& t, const IvqMonetaryTotal& total) {
        t.Value("GetAmount", [&] { return total.GetAmount(); });
        t.Value("GetInputAmount", [&] { return total.GetInputAmount(); });
        t.Value("GetCurrencyCode", [&] { return total.GetCurrencyCode(); });
      });
  // Two optional steps to one code: the description shows which is absent, as "=null" appears
  // either at the department or at its reference.
  d.Part(
      "GetBuyerDepartment", [&] { return doc.GetBuyerDepartment(); },
      [](TDescription& b, const IvqBuyerDepartment& department) {
        b.Part(
            "GetDepartmentRef", [&] { return department.GetDepartmentRef(); },
            [](TDescription& r, const IvqDepartmentRef& ref) {
              r.Value("GetCode", [&] { return ref.GetCode(); });
            });
      });
  AllowanceChargesFields(d, doc);
}

void PaymentMeansFields(TDescription& d, const IvqPaymentMeans& m) {
  d.Value("GetPaymentMeansCode", [&] { return m.GetPaymentMeansCode(); });
  d.Value("GetPaymentDueDate", [&] { return m.GetPaymentDueDate(); });
  d.Value("GetPayeeAccountId", [&] { return m.GetPayeeAccountId(); });
  d.Value("GetAccountTypeText", [&] { return m.GetAccountTypeText(); });
  d.Value("GetBankBranchId", [&] { return m.GetBankBranchId(); });
  d.Value("GetPaymentId", [&] { return m.GetPaymentId(); });
}

void AdditionalDocRefFields(TDescription& d, const IvqAdditionalDocRef& r) {
  d.Value("GetIsExternal", [&] { return r.GetIsExternal(); });
  d.Value("GetIsEmbedded", [&] { return r.GetIsEmbedded(); });
  d.Value("GetUri", [&] { return r.GetUri(); });
  d.Value("GetEmbeddedDocumentCode", [&] { return r.GetEmbeddedDocumentCode(); });
  d.Value("GetEmbeddedFileName", [&] { return r.GetEmbeddedFileName(); });
  d.Value("GetEmbeddedContent", [&] { return r.GetEmbeddedContent(); });
}

// Serves both the buyer and the seller of an order; the part's name above the lines tells which
// one it is.
void OrderPartyFields(TDescription& d, const IvqBDocsOrderParty& p) {
  d.Value("GetAccountNumber", [&] { return p.GetAccountNumber(); });
  d.Value("GetPartyId", [&] { return p.GetPartyId(); });
  d.Value("GetPartyName", [&] { return p.GetPartyName(); });
  d.Value("GetName", [&] { return p.GetName(); });
  d.Value("GetStreetName", [&] { return p.GetStreetName(); });
  d.Value("GetCityName", [&] { return p.GetCityName(); });
  d.Value("GetPostalZone", [&] { return p.GetPostalZone(); });
  d.Value("GetCountryCode", [&] { return p.GetCountryCode(); });
  d.Value("GetContactName", [&] { return p.GetContactName(); });
  d.Value("GetAdditionalStreetName", [&] { return p.GetAdditionalStreetName(); });
  d.Value("GetAccountingCostCode", [&] { return p.GetAccountingCostCode(); });
  d.Value("GetAccountingCost", [&] { return p.GetAccountingCost(); });
}

void OrderLineFields(TDescription& d, const IvqBDocsOrderLine& l) {
  d.Value("GetLineId", [&] { return l.GetLineId(); });
  d.Value("GetQuantityUnitCode", [&] { return l.GetQuantityUnitCode(); });
  d.Value("GetQuantity", [&] { return l.GetQuantity(); });
  d.Value("GetLineExtensionAmount", [&] { return l.GetLineExtensionAmount(); });
  d.Value("GetTotalTaxAmount", [&] { return l.GetTotalTaxAmount(); });
  d.Value("GetAccountingCost", [&] { return l.GetAccountingCost(); });
  d.Value("GetAccountingCostCode", [&] { return l.GetAccountingCostCode(); });
  d.Value("GetPriceAmount", [&] { return l.GetPriceAmount(); });
  d.Value("GetBaseQuantityUnitCode", [&] { return l.GetBaseQuantityUnitCode(); });
  d.Value("GetBaseQuantity", [&] { return l.GetBaseQuantity(); });
  d.Value("GetNote", [&] { return l.GetNote(); });
  d.Value("GetItemName", [&] { return l.GetItemName(); });
  d.Value("GetSellersItemId", [&] { return l.GetSellersItemId(); });
  d.Value("GetStandardItemId", [&] { return l.GetStandardItemId(); });
}

void AttachmentFields(TDescription& d, const TBDOCAttachInfo& a) {
  d.Value("FileTitle", [&] { return a.FileTitle; });
  d.Value("AbsoluteFilePath", [&] { return a.AbsoluteFilePath; });
  // Write has no overload for an enumeration, so the type is written as its number.
  d.Value("AttachmentType", [&] { return static_cast<int32_t>(a.AttachmentType); });
  d.Value("FileType", [&] { return a.FileType; });
  // The conversion to AnsiStr picks the overload for byte strings, which escapes whatever is not
  // plain ASCII.
  d.Value("FileDataBase64", [&] { return AnsiStr(a.FileDataBase64); });
  d.Value("GetFileDataBytes", [&] { return a.GetFileDataBytes(); });
}

}  // namespace

std::string DescribeInvoice(const IvqBDocsInvoice& invoice) {
  TDescription d;
  d.Value("GetInvoiceId", [&] { return invoice.GetInvoiceId(); });
  DocumentFields(d, invoice);
  d.Parts(
      "GetInvoiceLine", [&] { return invoice.GetInvoiceLineCount(); },
      [&](int32_t i) { return invoice.GetInvoiceLine(i); }, InvoiceLineFields);
  d.Part(
      "GetPaymentMeans", [&] { return invoice.GetPaymentMeans(); }, PaymentMeansFields);
  d.Part(
      "GetPaymentTerms", [&] { return invoice.GetPaymentTerms(); },
      [](TDescription& t, const IvqPaymentTerms& terms) {
        t.Value("GetPaymentDueDate", [&] { return terms.GetPaymentDueDate(); });
      });
  d.Parts(
      "GetAdditionalDocRef", [&] { return invoice.GetAdditionalDocRefCount(); },
      [&](int32_t i) { return invoice.GetAdditionalDocRef(i); }, AdditionalDocRefFields);
  // An invoice can show a due date in three places: under the payment means, under the terms and
  // here. Each is written by itself, so a date read from the wrong place shows.
  d.Value("GetDueDate", [&] { return invoice.GetDueDate(); });
  d.Part(
      "GetPayeeParty", [&] { return invoice.GetPayeeParty(); },
      [](TDescription& p, const IvqPayeeParty& payee) {
        p.Value("GetPartyId", [&] { return payee.GetPartyId(); });
      });
  return d.Text();
}

std::string DescribeCreditNote(const IvqBDocsCreditNote& creditNote) {
  TDescription d;
  d.Value("GetCreditNoteId", [&] { return creditNote.GetCreditNoteId(); });
  // Unlike an invoice, a credit note is described without payment means, terms, payee or document
  // references.
  DocumentFields(d, creditNote);
  d.Parts(
      "GetCreditNoteLine", [&] { return creditNote.GetCreditNoteLineCount(); },
      [&](int32_t i) { return creditNote.GetCreditNoteLine(i); }, CreditNoteLineFields);
  return d.Text();
}

std::string DescribeOrder(const IvqBDocsOrder& order) {
  // An order shares no field function with the two invoicing documents, so a getter added to
  // DocumentFields does not show up here.
  TDescription d;
  d.Value("GetOrderId", [&] { return order.GetOrderId(); });
  d.Value("GetCustomizationId", [&] { return order.GetCustomizationId(); });
  d.Value("GetUBLVersionId", [&] { return order.GetUBLVersionId(); });
  d.Parts(
      "GetLine", [&] { return order.GetLineCount(); }, [&](int32_t i) { return order.GetLine(i); },
      OrderLineFields);
  d.Part(
      "GetBuyerCustomerParty", [&] { return order.GetBuyerCustomerParty(); }, OrderPartyFields);
  d.Value("GetIssueDate", [&] { return order.GetIssueDate(); });
  d.Value("GetDocumentCurrencyCode", [&] { return order.GetDocumentCurrencyCode(); });
  d.Value("GetNote", [&] { return order.GetNote(); });
  d.Part(
      "GetSellerSupplierParty", [&] { return order.GetSellerSupplierParty(); }, OrderPartyFields);
  d.Part(
      "GetDelivery", [&] { return order.GetDelivery(); },
      [](TDescription& t, const IvqBDocsOrderDelivery& delivery) {
        t.Value("GetRequestedDeliveryDate", [&] { return delivery.GetRequestedDeliveryDate(); });
      });
  return d.Text();
}

std::string DescribeWalks(const String& xml) {
  TBDocsService service;
  TDescription d;
  d.Value("GetDocumentReferenceNumber", [&] { return service.GetDocumentReferenceNumber(xml); });
  d.Value("HasAttachmentsInBDOC", [&] { return service.HasAttachmentsInBDOC(xml); });
  try {
    // Fetched once, ahead of Parts, so that the count and the elements come from the same list.
    // Being outside a getter, the call needs the try around it to keep a raise from ending the
    // description.
    const TBDOCAttachInfoList list = service.GetAttachmentsFromBDOC(xml, 0);
    d.Parts(
        "GetAttachmentsFromBDOC", [&] { return static_cast<int32_t>(list.size()); },
        [&](int32_t i) { return list[static_cast<size_t>(i)].get(); }, AttachmentFields);
  } catch (const Exception& error) {
    // Raised again inside a getter so that Value writes it in the usual "name!message" form. The
    // return type has to be spelled out: a lambda that only throws would return void, which no
    // Write accepts.
    d.Value("GetAttachmentsFromBDOC", [&]() -> String { throw error; });
  }
  return d.Text();
}

namespace {

// A file named by a fresh GUID (an embedded document without a file name) as "{guid}", so that
// the description is the same at every reading.
std::string StableFileName(const std::string& name) {
  // A GUID without braces has 36 characters: hex digits, with dashes at 8, 13, 18 and 23. A name
  // of another length, such as invoice.pdf, is returned as it is, and so is a GUID with an
  // extension or a folder before it.
  if (name.size() != 36) return name;
  for (size_t i = 0; i < name.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // At the four dash places nothing but a dash will do, and elsewhere only a hex digit; the
    // first character that does not fit settles it. The cast is needed because isxdigit is
    // undefined for negative values.
    if (dash ? name[i] != '-' : !std::isxdigit(static_cast<unsigned char>(name[i]))) return name;
  }
  return "{guid}";
}

}  // namespace

std::string DescribeFileWalks(const String& xml) {
  // Declared before the service, so it is destroyed after it.
  TempDir folder;
  TBDocsService service;
  // Set before the first walk, so that the extracted file lands in the folder listed at the end.
  service.TemporaryDirectory = folder.Path();
  TDescription d;
  d.Value("ExtractEmbeddedDoc", [&] {
    const String path = service.ExtractEmbeddedDoc(xml, u"V1");
    // No embedded document gives an empty value, written as "", which differs from the error line
    // of a walk that raised.
    if (path.empty()) return AnsiStr();
    // The folder is cut off because it says nothing about the document. Name and content are
    // joined by a bar and written as bytes, so a binary file still fits on one line.
    return StableFileName(ToUtf8(path.substr(folder.Path().size()))) + "|" + ReadBytes(path);
  });
  d.Value("GetExternalDocReference", [&] {
    String uris;
    // Reads the XML as an invoice; if that raises, Value writes the message under this name and
    // the list of files still follows. Each address is followed by a bar, so the number of bars is
    // the number of addresses.
    for (const String& uri : service.GetExternalDocReference(service.ConvertInvoiceToRmObj(xml))) {
      uris += uri + u"|";
    }
    return uris;
  });
  // The files the walks wrote, by their place in the folder.
  std::vector<std::string> files;
  // Runs after both walks, so it shows what either of them left behind, in subfolders too.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(ToUtf8(folder.Path()))) {
    if (entry.is_regular_file()) {
      // Here the path is a byte string, so the folder's length is taken in UTF-8 bytes; its length
      // as a String would be too short if the folder's name had letters past ASCII.
      files.push_back(StableFileName(entry.path().string().substr(ToUtf8(folder.Path()).size())));
    }
  }
  // A directory is listed in no fixed order. The sort works on names already made stable, so a
  // fresh GUID cannot change a file's place.
  std::sort(files.begin(), files.end());
  for (const std::string& file : files) {
    // Turned back into a String so that it is written as text, with letters past ASCII left
    // readable.
    d.Value("written", [&] { return FromUtf8(file); });
  }
  return d.Text();
}

}  // namespace brennic::test
