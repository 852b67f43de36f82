// The telephone-log table of a company ("IDTTPL.DAT"), the one table class the kernel defines
// itself. Its fields are reached by their place in the record.
#pragma once

#include "db/table/table.h"

namespace brennic {

class TTableTTPhoneLog : public TvqTable {
 public:
  TTableTTPhoneLog();

  TvqField* RecordId() const { return fRecordId_; }
  TvqField* Date() const { return fDate; }
  TvqField* Time() const { return fTime; }
  TvqField* Extension() const { return fExtension; }
  TvqField* Duration() const { return fDuration; }
  TvqField* Number() const { return fNumber; }
  TvqField* TypeChar() const { return fTypeChar; }
  TvqField* u5() const { return fU5; }
  TvqField* CallerAlias() const { return fCallerAlias; }

 protected:
  void DoCreateFields() override;
  String ClassName() const override { return u"_TTableTTPhoneLog"; }

 private:
  TvqField *fRecordId_ = nullptr, *fDate = nullptr, *fTime = nullptr, *fExtension = nullptr,
           *fDuration = nullptr, *fNumber = nullptr, *fTypeChar = nullptr, *fU5 = nullptr,
           *fCallerAlias = nullptr;
};

// Registers the kernel's own table classes with the class registry.
void RegisterKernelTableClasses();

}  // namespace brennic
