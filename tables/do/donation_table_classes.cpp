/*
 * Hands the table-class registry one entry for each donation table class: a name, a table id and a
 * factory made from the NewTable template. RegisterDonationTableClasses builds the list locally
 * and registers it in order, so it has to run before code asks the registry for one of these
 * classes. The transactions entry carries id 0 and is therefore reached by its name.
 */
#include "tables/do/donation_table_classes.h"

#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "tables/do/do_appeal_table.h"
#include "tables/do/do_band_rules_table.h"
#include "tables/do/do_supporter_agreements.h"
#include "tables/do/do_journal_tables.h"
#include "tables/do/do_supporter_table.h"
#include "tables/do/do_tax_rebate_tables.h"
#include "tables/do/do_transaction_table.h"

namespace brennic {

void RegisterDonationTableClasses() {
  // Each name repeats the text that the class returns from ClassName(), as _TTableDoTaxRebateLine
  // does, so renaming a class means changing both. A new donation table class needs its header
  // included above and a row here.
  const TableClassInfo classes[] = {
      {u"_TTableDoSupporter", IDTABLEDOSUPPORTERS, &NewTable<TTableDoSupporter>},
      {u"_TTableDoAppeal", IDTABLEDOAPPEALS, &NewTable<TTableDoAppeal>},
      {u"_TTableDoRFVBandRules", IDTABLEDORFVBANDRULES, &NewTable<TTableDoRFVBandRules>},
      {u"_TTableDoGADS", IDTABLEDOGADS, &NewTable<TTableDoGADS>},
      {u"_TTableDoSOMandate", IDTABLEDOSOMANDATE, &NewTable<TTableDoSOMandate>},
      {u"_TTableDoCreditCard", IDTABLEDOCREDITCARDS, &NewTable<TTableDoCreditCard>},
      {u"_TTableDoPledge", IDTABLEDOPLEDGE, &NewTable<TTableDoPledge>},
      // By name only: the id of the shared file keeps naming the fund transactions' class.
      {u"_TTableDoTransaction", 0, &NewTable<TTableDoTransaction>},
      {u"_TTableDoDonorJournalHead", IDTABLEDOJOURNALHEAD, &NewTable<TTableDoDonorJournalHead>},
      {u"_TTableDoPostedDonorJournalHead", IDTABLEDOPOSTEDJOURNALHEAD,
       &NewTable<TTableDoPostedDonorJournalHead>},
      {u"_TTableDoDonorJournalLine", IDTABLEDOJOURNALLINE, &NewTable<TTableDoDonorJournalLine>},
      {u"_TTableDoPostedDonorJournalLine", IDTABLEDOPOSTEDJOURNALLINE,
       &NewTable<TTableDoPostedDonorJournalLine>},
      {u"_TTableDoTaxRebateHead", IDTABLEDOTAXREBATEHEAD, &NewTable<TTableDoTaxRebateHead>},
      {u"_TTableDoTaxRebateLine", IDTABLEDOTAXREBATELINE, &NewTable<TTableDoTaxRebateLine>},
  };
  for (const TableClassInfo& info : classes) RegisterTableClass(info);
}

}  // namespace brennic
