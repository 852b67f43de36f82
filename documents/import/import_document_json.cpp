// The import document's JSON: written in the order of its keys, read key by key with every
// value's type checked, and refused as a whole for text that is not JSON, too deep or too long.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "documents/import/import_document.h"
#include "platform/date_time_text.h"
#include "platform/exception.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

using Json = nlohmann::ordered_json;

constexpr char16_t kVersion[] = u"vqERP 1.0";
// The document is an object whose lists hold plain values: nothing starts two levels down.
constexpr int kFlatDepth = 2;
// Limits how much of a refused date text is repeated in the error message, in characters.
constexpr size_t kQuotedLength = 40;

String KindOf(const Json& value) {
  switch (value.type()) {
    case Json::value_t::object: return u"an object";
    case Json::value_t::array: return u"an array";
    case Json::value_t::string: return u"a string";
    case Json::value_t::boolean: return u"a boolean";
    case Json::value_t::null: return u"null";
    // The library tells signed, unsigned and floating numbers apart; they share this one wording.
    default: return u"a number";
  }
}

// Does not return, so the readers below can go on after a failed check without a branch of their
// own.
[[noreturn]] void Refuse(const char* key, const String& held, const char16_t* expected) {
  throw Exception(u"The import document's \"" + FromUtf8(key) + u"\" holds " + held + u"; " +
                  expected + u" was expected");
}

String TextOf(const char* key, const Json& value) {
  if (!value.is_string()) Refuse(key, KindOf(value), u"a string");
  return FromUtf8(value.get<std::string>());
}

TDateTime DateOf(const char* key, const Json& value) {
  // Goes through TextOf first, so a number or null is refused by its kind before any date parsing.
  const String text = TextOf(key, value);
  TDateTime date = 0;
  if (!TryIso8601ToDateTime(text, date)) {
    Refuse(key, u"\"" + text.substr(0, kQuotedLength) + u"\"", u"an ISO 8601 date");
  }
  return date;
}

double NumberOf(const char* key, const Json& value) {
  if (!value.is_number()) Refuse(key, KindOf(value), u"a number");
  const double number = value.get<double>();
  // Parsed text cannot get here with an infinite number, since the parser refuses it first; the
  // check serves the constructor that takes a ready JSON value.
  if (!std::isfinite(number)) Refuse(key, u"a number out of range", u"a finite number");
  return number;
}

// Hands back the same element it was given, so a loop over the result is good only as long as the
// document lives.
const Json& ListOf(const char* key, const Json& value) {
  if (!value.is_array()) Refuse(key, KindOf(value), u"an array");
  return value;
}

Json TextList(const std::vector<String>& texts) {
  // Starts as an array so that no texts give [] and not null, which ListOf would refuse when the
  // document is read again.
  Json list = Json::array();
  for (const String& text : texts) list.push_back(ToUtf8(text));
  return list;
}

Json DateList(const std::vector<TDateTime>& dates) {
  Json list = Json::array();
  for (const TDateTime date : dates) list.push_back(ToUtf8(DateTimeToIso8601Utc(date)));
  return list;
}

}  // namespace

TImportObject::TImportObject() : Version(kVersion) {}

TImportObject::TImportObject(const TImportObject& source) = default;

// The delegated constructor sets the defaults first, so a document without a "Version" key still
// ends up with kVersion.
TImportObject::TImportObject(const nlohmann::ordered_json& jsonValue) : TImportObject() {
  ReadFrom(jsonValue);
}

TImportObject::TImportObject(const String& jsonStr) : TImportObject() {
  const std::string text = ToUtf8(jsonStr);
  // Measured in UTF-8 bytes after conversion and before parsing: 600,000 letters of two bytes each
  // make 1,200,000 bytes and are refused, although the text has fewer characters than the limit.
  if (text.size() > kMaxImportDocumentBytes) {
    throw Exception(u"The import document has " + IntToStr(static_cast<int64_t>(text.size())) +
                    u" bytes; at most " + IntToStr(static_cast<int64_t>(kMaxImportDocumentBytes)) +
                    u" are read");
  }
  Json value;
  try {
    value = Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
      const bool opens =
          event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
      // The depth given is that of the parent: the document opens at 0 and a list in it at 1. So
      // {"SSNIds": ["1"]} passes, while {"SSNIds": [["1"]]} opens a third level at depth 2 and
      // stops the parse there.
      if (opens && depth >= kFlatDepth) {
        throw Exception(u"The import document is nested deeper than its lists of values");
      }
      return true;
    });
  } catch (const Json::parse_error& e) {
    // The library's own message quotes the text: only the offset is passed on.
    throw Exception(u"The import document is not JSON (at byte " +
                    IntToStr(static_cast<int64_t>(e.byte)) + u")");
  } catch (const Json::out_of_range&) {
    // Raised by the parser for a number too large for a double, such as 1e999.
    throw Exception(u"The import document holds a number out of range");
  }
  ReadFrom(value);
}

void TImportObject::ReadFrom(const nlohmann::ordered_json& value) {
  if (!value.is_object()) {
    throw Exception(u"The import document holds " + KindOf(value) + u"; an object was expected");
  }
  // Collects the values apart from this object. It starts with the defaults, so a missing key ends
  // as an empty list, an empty text or a date of 0.
  TImportObject read;
  const auto text = [&](const char* key, String& field) {
    // A missing key is accepted, but a key holding null counts as present and is refused by
    // TextOf. Keys not asked for in this method are ignored.
    if (value.contains(key)) field = TextOf(key, value.at(key));
  };
  text("Version", read.Version);
  if (value.contains("InvoiceNumbers")) {
    for (const Json& e : ListOf("InvoiceNumbers", value.at("InvoiceNumbers")))
      read.InvoiceNumbers.push_back(TextOf("InvoiceNumbers", e));
  }
  if (value.contains("SSNIds")) {
    for (const Json& e : ListOf("SSNIds", value.at("SSNIds")))
      read.SSNIds.push_back(TextOf("SSNIds", e));
  }
  // Both date lists share one loop; the pointers lead into read, so this object is still untouched
  // if a date is refused.
  for (const auto& [key, list] : {std::pair{"IssueDate", &read.IssueDate},
                                  std::pair{"PayDueDate", &read.PayDueDate}}) {
    if (!value.contains(key)) continue;
    for (const Json& e : ListOf(key, value.at(key))) list->push_back(DateOf(key, e));
  }
  if (value.contains("TotalSum")) {
    for (const Json& e : ListOf("TotalSum", value.at("TotalSum")))
      read.TotalSum.push_back(NumberOf("TotalSum", e));
  }
  text("CurrencyCode", read.CurrencyCode);
  if (value.contains("OCRDate")) read.OCRDate = DateOf("OCRDate", value.at("OCRDate"));
  text("OCRBankAccType", read.OCRBankAccType);
  text("OCRPaymentReference", read.OCRPaymentReference);
  text("OCRSlipNumber", read.OCRSlipNumber);
  text("OCRBankAccount", read.OCRBankAccount);
  text("OCRBank", read.OCRBank);
  text("SenderEmail", read.SenderEmail);
  // Taken over only when every key read: a refused document leaves nothing half read.
  Version = read.Version;
  // Copied field by field because assignment of the whole object is deleted in the class. A new
  // key needs a line here as well as in the reading above and in GetAsJson. DebCred and the raw
  // texts are not part of the JSON and keep their values.
  InvoiceNumbers = read.InvoiceNumbers;
  SSNIds = read.SSNIds;
  IssueDate = read.IssueDate;
  PayDueDate = read.PayDueDate;
  TotalSum = read.TotalSum;
  CurrencyCode = read.CurrencyCode;
  OCRDate = read.OCRDate;
  OCRBankAccType = read.OCRBankAccType;
  OCRPaymentReference = read.OCRPaymentReference;
  OCRSlipNumber = read.OCRSlipNumber;
  OCRBankAccount = read.OCRBankAccount;
  OCRBank = read.OCRBank;
  SenderEmail = read.SenderEmail;
}

nlohmann::ordered_json TImportObject::GetAsJson() const {
  // An ordered_json keeps its keys as inserted, so the order of these statements is the order in
  // the stored text.
  Json json = Json::object();
  json["Version"] = ToUtf8(Version);
  json["InvoiceNumbers"] = TextList(InvoiceNumbers);
  json["SSNIds"] = TextList(SSNIds);
  json["IssueDate"] = DateList(IssueDate);
  json["PayDueDate"] = DateList(PayDueDate);
  // Set to an array before the loop, so that a document without sums holds an empty list.
  json["TotalSum"] = Json::array();
  for (const double sum : TotalSum) json["TotalSum"].push_back(sum);
  json["CurrencyCode"] = ToUtf8(CurrencyCode);
  // Written even when the date is 0; of the keys here only "SenderEmail" may be left out.
  json["OCRDate"] = ToUtf8(DateTimeToIso8601Utc(OCRDate));
  json["OCRBankAccType"] = ToUtf8(OCRBankAccType);
  json["OCRPaymentReference"] = ToUtf8(OCRPaymentReference);
  json["OCRSlipNumber"] = ToUtf8(OCRSlipNumber);
  json["OCRBankAccount"] = ToUtf8(OCRBankAccount);
  json["OCRBank"] = ToUtf8(OCRBank);
  // The address a scanned invoice came from is kept when the document is stored back.
  if (!SenderEmail.empty()) json["SenderEmail"] = ToUtf8(SenderEmail);
  return json;
}

// Dumps without indentation, on one line. The library expects UTF-8 in its strings, which is why
// GetAsJson converts each text before storing it.
String TImportObject::GetAsJsonString() const { return FromUtf8(GetAsJson().dump()); }

}  // namespace brennic
