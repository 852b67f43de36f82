// What a user's notifications meet outside the notifier: the rule that picks the users an event
// reaches, the user interface that opens what an entry points to, and the menu an entry shows in.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/string_list.h"
#include "platform/text.h"

namespace brennic {

class ISubscribeAlgo {
 public:
  virtual ~ISubscribeAlgo() = default;
  // The user ids the notification kind reaches, in subscription order; null when the kind has
  // no subscription rows. The caller owns the list.
  virtual std::unique_ptr<StringList> GetSubscribeList(int32_t theNotifyRecId) = 0;
};

// Implemented by a user interface; the program has none, and every caller may be given null.
class IDisplayHelper {
 public:
  virtual ~IDisplayHelper() = default;
  // A list view of the kind (1: e-documents, 0: payables invoices awaiting approval) filtered
  // by the keys.
  virtual void ShowList(int32_t kind, const std::vector<int32_t>& keyValues,
                        const std::vector<int32_t>& second, const std::vector<int32_t>& third) = 0;
  // One record of the kind (1: payables invoice, 2: purchase-journal invoice).
  virtual void ShowRecord(int32_t kind, int32_t recordId, int32_t third) = 0;
};

// An entry of a menu a user interface would show: a caption, what a click does, and the entries
// under it, which it owns.
class TNotifyMenuItem {
 public:
  String Caption;
  std::function<void()> OnClick;

  TNotifyMenuItem& Add(const String& caption, std::function<void()> onClick);
  void Click() const {
    if (OnClick) OnClick();
  }
  const std::vector<std::unique_ptr<TNotifyMenuItem>>& Items() const { return fItems; }

 private:
  std::vector<std::unique_ptr<TNotifyMenuItem>> fItems;
};

}  // namespace brennic
