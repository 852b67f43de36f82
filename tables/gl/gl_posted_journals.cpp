#include "tables/gl/gl_posted_journals.h"

#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/icelandic_collation.h"
#include "tables/ge/ge_links_tables.h"
#include "tables/gl/gl_codes.h"

namespace brennic {
namespace {

constexpr const char16_t* kOraclePaymentCode = u"IB";

}  // namespace

TTableGLPostedJournalHead::TTableGLPostedJournalHead() {
  SetTableName(IdTableConsToFileName(IDTABLEGLPOSTEDJOURNALHEAD, u".DAT"));
  SetTableID(IDTABLEGLPOSTEDJOURNALHEAD);
  SetBoolProp(tbpIsPostedTable, true);
  SetTableDefFileName(u"GLJHEAD");
}

TTableGLPostedJournalHead::~TTableGLPostedJournalHead() {
  TvqDatabase* database = Database();
  if (fLinks != nullptr && !(database != nullptr && database->Destroying())) delete fLinks;
}

TTableGeLinks& TTableGLPostedJournalHead::Links() {
  Database()->OpenTable(fLinks);
  return *fLinks;
}

bool TTableGLPostedJournalHead::OracleLinkExists() {
  return Links().GLOracleLinkExists(Obj()->RecordId()->GetAsInteger());
}

void TTableGLPostedJournalHead::CreateOracleLink() {
  Links().GLCreateOracleLink(Obj()->RecordId()->GetAsInteger());
}

void TTableGLPostedJournalHead::DeleteOracleLink() {
  Links().GLDeleteOracleLink(Obj()->RecordId()->GetAsInteger());
}

bool TTableGLPostedJournalHead::IsOraclePaymentJournal() {
  return Obj()->JournalType()->GetAsInteger() == gl::kCustomerJournal &&
         CompareTextIcelandic(Obj()->Code()->GetAsString(), kOraclePaymentCode) == 0;
}

void TTableGLPostedJournalHead::InternalDelete() {
  RunInTransaction(*Database(), [&] {
    DeleteOracleLink();
    TTableGLJournalHead::InternalDelete();
  });
}

TTableGLPostedJournalLine::TTableGLPostedJournalLine() {
  SetTableName(IdTableConsToFileName(IDTABLEGLPOSTEDJOURNALLINE, u".DAT"));
  SetTableID(IDTABLEGLPOSTEDJOURNALLINE);
  SetBoolProp(tbpIsPostedTable, true);
  SetTableDefFileName(u"GLJLINE");
  CreateVSKRecord = false;
}

TTableGLPostedJournalLineEx::TTableGLPostedJournalLineEx() {
  SetTableName(IdTableConsToFileName(IDTABLEGLPOSTEDJOURNALLINEEX, u".DAT"));
  SetTableID(IDTABLEGLPOSTEDJOURNALLINEEX);
  SetBoolProp(tbpIsPostedTable, true);
}

}  // namespace brennic
