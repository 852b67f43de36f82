/*
 * Checks one activity row in a fixed order and raises the collected failures together at the end,
 * so every rule is tried before an error leaves.
 */
#include "tables/pr/activity_register_rules.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "tables/validation_messages.h"

namespace brennic {

void ValidateActivityRow(TvqTable& table, TvqField& number, TvqField& account,
                         const ActivityHolder& holderOf) {
  TValidationMessages messages(table);
  // Spaces are dropped anywhere in the number, so "12 3" is looked up as "123".
  const String numberText = RemoveChar(number.GetAsString(), u' ');
  if (numberText.empty()) {
    messages.Fail(u"Slá verður inn númer viðfangsefnis.", 3024113, &number);
  } else if (const std::optional<int32_t> holder = holderOf(numberText);
             holder && *holder != table.RecordId()->GetAsInteger()) {
    // The row may hold its own number: with record id 5, holder 5 passes and holder 8 fails.
    messages.Fail(u"Þegar er til færsla með tilteknu númeri viðfangsefnis", 3045798, &number);
  }
  const String accountText = RemoveChar(account.GetAsString(), u' ');
  if (!accountText.empty() && !DefaultDatabase(table).GLAccountExists(accountText, false)) {
    messages.Fail(u"Bókhaldslykill er ekki til", 3045760, &account);
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
