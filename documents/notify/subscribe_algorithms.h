// The rules that pick the users a notification kind reaches: every subscribed user, or only
// those who may approve a vendor's invoices. Each reads the subscriptions on the calling
// thread's company database.
#pragma once

#include <cstdint>
#include <memory>

#include "documents/notify/notify_interfaces.h"

namespace brennic {

class TTableGeUserNotifySubscribe;

class TvqDefaultSubscribeAlgo : public ISubscribeAlgo {
 public:
  TvqDefaultSubscribeAlgo() = default;
  ~TvqDefaultSubscribeAlgo() override;
  TvqDefaultSubscribeAlgo(const TvqDefaultSubscribeAlgo&) = delete;
  TvqDefaultSubscribeAlgo& operator=(const TvqDefaultSubscribeAlgo&) = delete;

  std::unique_ptr<StringList> GetSubscribeList(int32_t theNotifyRecId) override;

 protected:
  TTableGeUserNotifySubscribe& Subscriptions();

 private:
  TTableGeUserNotifySubscribe* fSubscribeTable = nullptr;
};

class TvqApprovalSubcribeAlgo : public TvqDefaultSubscribeAlgo {
 public:
  explicit TvqApprovalSubcribeAlgo(const String& theVendorId) : fVendorId(theVendorId) {}

  // The subscribed users who are among the vendor's approvers (compared exactly).
  std::unique_ptr<StringList> GetSubscribeList(int32_t theNotifyRecId) override;

 private:
  String fVendorId;
};

}  // namespace brennic
