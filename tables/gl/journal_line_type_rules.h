// The rules of the checks by journal type: each block is an ordered table of rules (condition,
// text, catalogue id or none, field, arguments); a rule marked stop ends its block when it fails.
// The lookups position their tables, and the later rules read the row found. Private to the
// journal line sources.
#pragma once

#include <span>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/pj_tables.h"
#include "db/field/field.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/gl/journal_line_validation.h"

namespace brennic::journal_line_rules {

inline constexpr int32_t kCurrencyJournal = 2;  // head JournalMiscType
inline constexpr double kZeroAmount = 0.0001;

// The line and what the rules of its block have looked up so far.
struct TypeContext {
  JournalLineValidation& v;
  GLJournalLineObject& line;
  TvqDefaultDatabase& company;
  String S;
  bool found = false;  // the block's sub-ledger row (set by the rule that looks it up)

  String Text(TvqField* f) const { return f->GetAsString(); }
  double CurAmount() const { return line.CurAmount()->GetAsFloat(); }
  TvqField* Row(TvqTable& table, const char16_t* name) const { return table.vqFieldByName(name); }
  TvqField* Customer(const char16_t* name) const {
    return Row(tables::ARCustomerTable(company), name);
  }
  TvqField* Vendor(const char16_t* name) const { return Row(tables::APVendorTable(company), name); }
  TvqField* Job(const char16_t* name) const { return Row(tables::PjJobTable(company), name); }
  bool CurrencyJournal() const { return v.HeadInteger(u"JournalMiscType") == kCurrencyJournal; }
};

enum class Kind { kRefuse, kWarn };
enum class OnFail { kGoOn, kStop };

struct Rule {
  bool (*broken)(TypeContext&);
  const char16_t* text;
  int32_t id;
  TvqField* (*field)(TypeContext&);
  FormatArgs (*args)(TypeContext&);
  OnFail onFail = OnFail::kGoOn;
  Kind kind = Kind::kRefuse;
};

inline TvqField* OnSubaccount(TypeContext& c) { return c.v.added.SubaccountInput; }
inline FormatArgs NoArgs(TypeContext&) { return {}; }
inline FormatArgs ArgS(TypeContext& c) { return {c.S}; }

inline void RunRules(TypeContext& c, std::span<const Rule> rules) {
  for (const Rule& rule : rules) {
    if (!rule.broken(c)) continue;
    if (rule.kind == Kind::kRefuse) {
      c.v.Refuse(rule.text, rule.args(c), rule.id, rule.field(c), true);
    } else {
      c.v.Warn(rule.text, rule.args(c), rule.id, true);
    }
    if (rule.onFail == OnFail::kStop) return;
  }
}

void RunJobChecks(TypeContext& c);
void RunAssetChecks(TypeContext& c);
void RunDonationChecks(TypeContext& c);
void RunLotteryChecks(TypeContext& c);

}  // namespace brennic::journal_line_rules
