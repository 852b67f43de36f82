#include "db/database.h"

#include <gtest/gtest.h>

#include "db/record_manager_calls.h"

namespace brennic {
namespace {

TEST(TvqDatabase, DirectoryEndsInADelimiter) {
  struct Case {
    const char16_t* given;
    const char16_t* stored;
  } cases[] = {{u"", u""},
               {u"/data/vq", u"/data/vq/"},
               {u"/data/vq/", u"/data/vq/"},
               {u"C:\\vq\\", u"C:\\vq\\"},
               {u"D:", u"D:"}};
  TvqDatabase db;
  for (const Case& c : cases) {
    db.SetDirectory(c.given);
    EXPECT_EQ(db.Directory(), c.stored) << ToUtf8(c.given);
  }
}

TEST(TvqDatabase, GivesItsPooledSessionBackButNeverTheDefault) {
  const int before = SessionPoolSize();
  {
    TvqDatabase pooled, byDefault;
    TTableClientID id;
    AcquireClientId(id);
    pooled.SetClientID(id);
    byDefault.SetClientID(GlobalClientId());
    EXPECT_EQ(SessionPoolSize(), before + 1);
  }
  EXPECT_EQ(SessionPoolSize(), before);
  TTableClientID next;
  AcquireClientId(next);
  EXPECT_EQ(std::string(next.ServiceAgentID, 2), "AB");  // "AA" stayed taken
  ReleaseClientId(next);
}

}  // namespace
}  // namespace brennic
