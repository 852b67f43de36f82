// The description of a pay-slip line in another language, from the company's translations of
// pay-code descriptions and from the installation's system texts; and the formatting of screen
// texts while the program's language is Icelandic.
#include <memory>
#include <optional>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/enum_values.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "platform/format.h"
#include "platform/string_list.h"
#include "records/definitions/generated/pr_records.h"

namespace brennic {
namespace {

constexpr int32_t kLanguageList = 1051;
constexpr int32_t kTranslationsBySequence = 1;
constexpr int32_t kTranslationsByText = 2;
constexpr int32_t kSystemTextsByComponent = 2;
constexpr int32_t kSystemTextsByHint = 5;
constexpr int32_t kIcelandic = 0;
constexpr char16_t kDescriptionField[] = u"Description";

struct PaymentCodeTable {
  int32_t tableId;
  const char16_t* fieldName;
};

// The first pay-code table that holds the code.
std::optional<PaymentCodeTable> FindPaymentCodeTable(TvqDefaultDatabase& company,
                                                     const String& code) {
  if (company.PrGeneralPaymentCodeExists(code, false)) {
    return PaymentCodeTable{IDTABLEPRGENERALPAYMENTCODES, kDescriptionField};
  }
  if (company.PrPenLabPaymentCodeExists(code, false)) {
    return PaymentCodeTable{IDTABLEPRPENLABPAYMENTCODES, kDescriptionField};
  }
  if (company.PrOtherPaymentCodeExists(code)) {
    return PaymentCodeTable{IDTABLEPROTHERPAYMENTCODES, kDescriptionField};
  }
  return std::nullopt;
}

// The translation of the Icelandic text of the table's field; empty for none.
String TranslateByTable(TvqDefaultDatabase& company, const String& text,
                        const PaymentCodeTable& table, int32_t language) {
  TvqTable& translations = tables::GeTranslateTable(company);
  if (!lookups::FindExact(translations, kTranslationsByText,
                          {Variant::Integer(table.tableId), Variant::Str(text),
                           Variant::Str(table.fieldName), Variant::Integer(kIcelandic)})) {
    return String();
  }
  const Variant sequence = translations.vqFieldByName(u"SequenceNumber")->GetAsVariant();
  if (!lookups::FindExact(translations, kTranslationsBySequence,
                          {Variant::Integer(table.tableId), sequence, Variant::Integer(language),
                           Variant::Str(table.fieldName)})) {
    return String();
  }
  return lookups::FieldText(translations, u"Text");
}

// The program text in the language whose Icelandic text is text; empty for none, and for a
// language number without a code.
String TranslateBySystemText(TvqDefaultDatabase& company, const String& text, int32_t language) {
  String code;
  EnumValueText(kLanguageList, language, true, code, false);
  if (code.empty()) return String();
  TvqTable& texts = tables::SystemTextTable(company);
  if (!lookups::RangeHoldsRow(texts, kSystemTextsByHint, {Variant::Str(u"is"), Variant::Str(text)},
                              true)) {
    texts.CancelRange();
    return String();
  }
  const int32_t component = lookups::FieldInteger(texts, u"ComponentId");
  texts.CancelRange();
  if (!lookups::FindExact(texts, kSystemTextsByComponent,
                          {Variant::Str(code), Variant::Integer(component)})) {
    return String();
  }
  return lookups::FieldText(texts, u"HintText");
}

struct SplitText {
  String base;
  std::optional<String> tail;
};

// At the last space, so that a description ending in a number or a word of its own is still
// translated through the text before it.
SplitText SplitAtLastSpace(const String& text) {
  const size_t space = text.rfind(u' ');
  if (space == String::npos) return {text, std::nullopt};
  return {text.substr(0, space), text.substr(space + 1)};
}

String Joined(const String& translatedBase, const SplitText& split) {
  return split.tail ? translatedBase + u" " + *split.tail : translatedBase;
}

}  // namespace

String TvqDefaultDatabase::PrGetTranslateText(const PrPaySlipLineObject& obj, int32_t lang) {
  const String description = obj.Description()->GetAsString();
  const std::optional<PaymentCodeTable> table =
      FindPaymentCodeTable(*this, obj.PaymentCode()->GetAsString());
  if (table) {
    String translated = TranslateByTable(*this, description, *table, lang);
    if (!translated.empty()) return translated;
  }
  String translated = TranslateBySystemText(*this, description, lang);
  if (!translated.empty()) return translated;
  const SplitText split = SplitAtLastSpace(description);
  if (table) {
    translated = TranslateByTable(*this, split.base, *table, lang);
    if (!translated.empty() && split.tail) return Joined(translated, split);
  }
  translated = TranslateBySystemText(*this, split.base, lang);
  return translated.empty() ? description : Joined(translated, split);
}

String TvqDefaultDatabase::GetTranslateText(const String& formattedString, const FormatArgs& args,
                                            int32_t /*componentId: Icelandic is not translated*/) {
  try {
    return Format(formattedString, args);
  } catch (...) {
    return formattedString;
  }
}

std::unique_ptr<StringList> TvqDefaultDatabase::GetTranslateComboText(
    const String& /*formattedString*/, int32_t /*componentId*/) {
  return std::make_unique<StringList>();
}

}  // namespace brennic
