// The sample's own small UBL 2.1 invoice, and the ledger lines that keep a UBL document.
#pragma once

#include <string>
#include <vector>

namespace brennic::sample {

// The ledger keeps a document in lines of this many characters.
inline constexpr size_t kUblLineLength = 2000;

// What the sample invoice carries.
inline constexpr char kSampleInvoiceId[] = "INV-1";
inline constexpr char kSampleInvoicePdf[] = "%PDF-1.4\n1 0 obj<<>>endobj\n%%EOF\n";
inline constexpr char kSampleInvoiceUri[] = "https://skjol.example/reikningar/INV-1";
inline constexpr char kSampleInvoiceUriTitle[] = "Vefskjal";
inline constexpr size_t kSampleInvoiceNoteLength = 4100;

// A UBL 2.1 invoice (plain ASCII) with, in this order, a note of kSampleInvoiceNoteLength
// characters, an embedded PDF (kSampleInvoicePdf, mime code application/pdf, no file name)
// under the reference ID kSampleInvoiceId, and an external reference to kSampleInvoiceUri whose
// document type is kSampleInvoiceUriTitle. With doctype it opens with a DOCTYPE that declares
// an external entity.
std::string SampleUblInvoice(bool doctype = false);

// The start tag of a UBL 2.1 invoice: the invoice namespace as the default, "cac" and "cbc" bound
// to the common component namespaces.
std::string UblInvoiceStartTag();

// text cut into the ledger's lines.
std::vector<std::string> UblLinePieces(const std::string& text);

}  // namespace brennic::sample
