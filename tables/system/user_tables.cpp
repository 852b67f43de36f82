#include "tables/system/user_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "foundation/random_texts.h"
#include "platform/dataset/field_types.h"
#include "platform/exception.h"
#include "tables/validation_messages.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/system_records.h"

namespace brennic {
namespace {

// PERSISTENT: the lines' index on (HeadId, UserId) and the rights' index led by RightsId.
constexpr int32_t kLinesByHead = 1;
constexpr int32_t kRightsByGroup = 1;

TableClassFactory TableClassNamed(const char16_t* name) {
  const TableClassInfo* info = FindTableClassByName(name);
  if (info == nullptr) throw Exception(String(u"table class ") + name + u" is not built yet");
  return info->create;
}

void SetUpUserTable(TvqTable& table, const char16_t* fileName, int32_t tableId) {
  table.SetTableName(fileName);
  table.SetDatapath(u"SYSTEM");
  table.UseCompany = false;
  table.SetTableID(tableId);
}

}  // namespace

TTableUserGroupHead::TTableUserGroupHead() {
  SetUpUserTable(*this, u"USGRHEAD.DAT", IDTABLEUSERGROUPHEADS);
}

void TTableUserGroupHead::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  vqFieldByName(u"CompanyId")->Viewid = IDTABLECOMPANY;
}

void TTableUserGroupHead::InternalDelete() {
  try {
    RunInTransaction(*Database(), [this] {
      TvqDefaultDatabase& database = DefaultDatabase(*this);
      database.TableDeleteTransactions(TableClassNamed(u"_TTableUserGroupLine"), kLinesByHead,
                                       {vqFieldByName(u"RecordId")->GetAsVariant()});
      database.TableDeleteTransactions(TableClassNamed(u"_TTableUserRights"), kRightsByGroup,
                                       {vqFieldByName(u"UserGroupId")->GetAsVariant()});
      TvqTable::InternalDelete();
    });
  } catch (...) {
    // A failure before the head's own write leaves no delete in progress.
    EndDeleteProcess();
    throw;
  }
}

void TTableUserGroupHead::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqField* groupId = vqFieldByName(u"UserGroupId");
  if (groupId->GetAsString().empty()) {
    messages.Fail(u"Slá verður inn auðkenni hóps.", 3043247, groupId);
  }
  TvqField* company = vqFieldByName(u"CompanyId");
  const String companyId = company->GetAsString();
  if (!companyId.empty() && !DefaultDatabase(*this).CompanyExists(companyId, false)) {
    messages.Fail(u"Fyrirtækið %s er ekki til.", {FormatArg(companyId)}, 3043248, company);
  }
  messages.RaiseIfAny();
}

TTableUserGroupLine::TTableUserGroupLine() {
  SetUpUserTable(*this, u"USGRLINE.DAT", IDTABLEUSERGROUPLINES);
  SetSeqNumberIndexNumber(0);
}

void TTableUserGroupLine::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  vqFieldByName(u"UserId")->Viewid = IDTABLEUSERS;
}

void TTableUserGroupLine::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  AddLookupField(u"Name", FormatCatalogMessage(u"Nafn", {}, 3043249), ftString, 30, nullptr,
                 false, 0, 0);
}

void TTableUserGroupLine::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  TvqField* name = vqFieldByName(u"Name", true);
  if (name->Active()) {
    name->SetAsString(DefaultDatabase(*this).UserName(vqFieldByName(u"UserId")->GetAsString()));
  }
}

void TTableUserGroupLine::Validate(StringList* warningMessage) {
  TvqTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  TvqDefaultDatabase& database = DefaultDatabase(*this);
  TvqField* user = vqFieldByName(u"UserId");
  const String userId = user->GetAsString();
  if (userId.empty()) {
    messages.Fail(u"Slá verður inn auðkenni notanda.", 3043250, user);
  } else {
    const FormatArgs args{FormatArg(userId)};
    if (!database.UserExists(userId, false)) {
      messages.Fail(u"Notandi %s er ekki til.", args, 3043251, user);
    }
    // The stored line itself is no second line for the user.
    const bool userChanged = State() == dsInsert || user->Modified();
    if (userChanged &&
        database.UserGroupLineExists(vqFieldByName(u"HeadId")->GetAsInteger(), userId, false)) {
      messages.Fail(u"Notandi %s er nú þegar til.", args, 3043252, user);
    }
  }
  messages.RaiseIfAny();
}

TTableUserRights::TTableUserRights() { SetUpUserTable(*this, u"USRIGHTS.DAT", IDTABLEUSERRIGHTS); }

void TTableUserRights::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableUserRightsType::TTableUserRightsType() {
  SetUpUserTable(*this, u"TYRIGHTS.DAT", IDTABLEUSERRIGHTSTYPE);
}

void TTableUserRightsType::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

TTableUserApiKeys::TTableUserApiKeys() {
  SetUpUserTable(*this, u"UAPIKEYS.DAT", IDTABLEUSERAPIKEYS);
}

void TTableUserApiKeys::DoCreateFields() {
  TvqTable::DoCreateFields();
  BindRecordObject(*this, fObj);
}

void TTableUserApiKeys::DoOnNewRecord() {
  TvqTable::DoOnNewRecord();
  vqFieldByName(u"ApiKey")->SetAsString(NewGuidText());
}

}  // namespace brennic
