#include "files/standard_descriptors.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace auswerten {

void StandardKanaeleOeffnen() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // open takes the lowest free number, which is this one: the ones below are open by now.
    const int neu = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (neu >= 0 && neu != fd) ::close(neu);
  }
}

}  // namespace auswerten
