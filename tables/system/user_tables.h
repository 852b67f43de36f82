// The installation's user companies, user groups with their members, rights rows and API keys.
// Their validation, cascades and new-record defaults come with the user administration.
#pragma once

#include "db/table/table.h"
#include "records/base_tables/system_base_tables.h"

namespace brennic {

class UserApiKeysKeysObject;
class UserGroupHeadObject;
class UserGroupLineObject;
class UserRightsObject;
class UserRightsTypeObject;

// USERCOMP.DAT: per user and company, the menu and the defaults of that company.
class TTableUserCompany : public TBaseTableUserCompany {
 protected:
  String ClassName() const override { return u"_TTableUserCompany"; }
};

// USGRHEAD.DAT: index 0 RecordId, 1 UserGroupId.
class TTableUserGroupHead : public TvqTable {
 public:
  TTableUserGroupHead();
  UserGroupHeadObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  // The group's lines and rights rows, then the head, in one transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableUserGroupHead"; }

 private:
  UserGroupHeadObject* fObj = nullptr;
};

// USGRLINE.DAT: index 0 HeadId, 1 (HeadId, UserId), 2 UserId. The calculated "Name" is the
// member's name.
class TTableUserGroupLine : public TvqTable {
 public:
  TTableUserGroupLine();
  UserGroupLineObject* Obj() const { return fObj; }
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoCreateCalcFields() override;
  void DoOnCalcFields() override;
  String ClassName() const override { return u"_TTableUserGroupLine"; }

 private:
  UserGroupLineObject* fObj = nullptr;
};

// USRIGHTS.DAT: index 1 (RightsId, RightLevel, RightType, TableId, FieldOffset), index 2 the
// same with ActionId last.
class TTableUserRights : public TvqTable {
 public:
  TTableUserRights();
  UserRightsObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableUserRights"; }

 private:
  UserRightsObject* fObj = nullptr;
};

// TYRIGHTS.DAT: the kinds of rights.
class TTableUserRightsType : public TvqTable {
 public:
  TTableUserRightsType();
  UserRightsTypeObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableUserRightsType"; }

 private:
  UserRightsTypeObject* fObj = nullptr;
};

// UAPIKEYS.DAT: index 1 UserId, index 3 ApiKey. A new row gets a new key.
class TTableUserApiKeys : public TvqTable {
 public:
  TTableUserApiKeys();
  UserApiKeysKeysObject* Obj() const { return fObj; }

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  String ClassName() const override { return u"_TTableUserApiKeys"; }

 private:
  UserApiKeysKeysObject* fObj = nullptr;
};

}  // namespace brennic
