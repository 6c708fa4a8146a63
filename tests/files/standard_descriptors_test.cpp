#include "files/standard_descriptors.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace auswerten {
namespace {

// Closed standard descriptors become /dev/null, so the next file opened does not take their place.
// In a child, which may close its own.
TEST(StandardKanaele, GeschlosseneWerdenZuDevNull) {
  for (const int zu : {0, 1, 2}) {
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
      ::close(zu);
      StandardKanaeleOeffnen();
      struct stat st {};
      struct stat null {};
      const bool istNull = ::fstat(zu, &st) == 0 && ::stat("/dev/null", &null) == 0 && st.st_rdev == null.st_rdev;
      const int weiter = ::open("/dev/null", O_RDONLY);
      ::_exit(istNull && weiter > 2 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << zu;
  }
}

}  // namespace
}  // namespace auswerten
