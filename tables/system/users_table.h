// The installation's users: the defaults of a new user, the fields a caller may see, the
// validation, the can-delete check and the cascading delete. The stored passwords, hashes, salts
// and e-mail passwords are hidden and never written into a message.
#pragma once

#include <optional>

#include "platform/datetime.h"
#include "records/base_tables/users_base_table.h"

namespace brennic {

class TTableUsers : public TBaseTableUsers {
 public:
  TTableUsers();
  // Set before opening for a reduced field set (level 1 or 2).
  bool SimpleMode = false;
  uint8_t SimpleModeLevel = 0;
  // The local moment the company database last positioned this object on a user; it lives with
  // the object and is never stored.
  std::optional<TDateTime> RefreshStamp;

  // EmailSenderName, else Name.
  String TheEmailSenderName();
  bool CanDelete(String& errorText) override;
  using TvqTable::CanDelete;
  void ClearFixedFieldsBeforeInsert(bool clearHeadId, bool makeDataChangeEvent) override;
  void Validate(StringList* warningMessage) override;

 protected:
  void DoCreateFields() override;
  void DoOnNewRecord() override;
  void DoAfterInsert() override;
  void DoAfterOpen() override;
  void DoFieldChange(TvqField& field) override;
  void InternalPost() override;
  // The user's companies, group links and API keys, the row, and last the user's own folder, in
  // one transaction.
  void InternalDelete() override;
  String ClassName() const override { return u"_TTableUsers"; }

 private:
  TvqField* F(const char16_t* name) { return vqFieldByName(name); }
  void DeleteUserDirectory(const String& folder);
  // The value the field had before this edit; empty for a new row.
  String OldValueText(TvqField& field);
};

// The user's folder under userPath when userDirectory is one plain folder name directly in it
// and not a symbolic link; empty otherwise (nothing of the file system may then be touched).
String UserDirectoryToDelete(const String& userPath, const String& userDirectory);

}  // namespace brennic
