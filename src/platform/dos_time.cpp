// File date and time. DOS packs them into 32 bits: the date in the high word
// (year - 1980 in bits 9..15, month in 5..8, day in 0..4), the time in the low
// word (hours in 11..15, minutes in 5..10, seconds / 2 in 0..4), in local
// time. A stamp set on an open file is put on it at once and again at close,
// after the last write, so the file keeps it.
#include <sys/stat.h>

#include <cerrno>
#include <ctime>

#include "platform/dos_internal.h"

namespace vlt {
namespace dosi {

int64_t Nanoseconds(const struct timespec& t) {
  return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

uint32_t StampOfTime(int64_t t) {
  time_t tt = static_cast<time_t>(t);
  struct tm tm {};
  localtime_r(&tt, &tm);
  int year = tm.tm_year + 1900;
  if (year < 1980) return (0u << 9 | 1u << 5 | 1u) << 16;
  if (year > 2107) return (127u << 9 | 12u << 5 | 31u) << 16 | (23u << 11 | 59u << 5 | 29u);
  uint32_t date = static_cast<uint32_t>((year - 1980) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
  uint32_t time = static_cast<uint32_t>(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
  return date << 16 | time;
}

int ApplyStamp(int fd, uint32_t stamp) {
  struct tm tm {};
  uint32_t date = stamp >> 16, time = stamp & 0xFFFF;
  tm.tm_year = static_cast<int>(date >> 9) + 80;
  tm.tm_mon = static_cast<int>((date >> 5) & 15) - 1;
  tm.tm_mday = static_cast<int>(date & 31);
  tm.tm_hour = static_cast<int>(time >> 11);
  tm.tm_min = static_cast<int>((time >> 5) & 63);
  tm.tm_sec = static_cast<int>(time & 31) * 2;
  tm.tm_isdst = -1;
  struct timespec ts[2];
  ts[0].tv_sec = ts[1].tv_sec = mktime(&tm);
  ts[0].tv_nsec = ts[1].tv_nsec = 0;
  return futimens(fd, ts) == 0 ? dos::kOk : ErrnoToDos(errno);
}

}  // namespace dosi

DosStatus DosGetFTime(DosFile& file, uint32_t& stamp) {
  const DosFileState& f = dosi::StateOf(file);
  if (f.fd < 0) return DosStatus::Internal();
  if (f.stampSet) {
    stamp = f.stamp;
    return dos::kOk;
  }
  struct stat st;
  if (fstat(f.fd, &st) != 0) return dosi::HostFailure(f.hostPath, errno);
  stamp = dosi::StampOfTime(st.st_mtime);
  return dos::kOk;
}

DosStatus DosSetFTime(DosFile& file, uint32_t stamp) {
  DosFileState& f = dosi::StateOf(file);
  if (f.fd < 0) return DosStatus::Internal();
  f.stampSet = true;
  f.stamp = stamp;
  const int r = dosi::ApplyStamp(f.fd, stamp);
  if (r != dos::kOk) return DosStatus::Host(r, f.hostPath, errno);
  return dos::kOk;
}

}  // namespace vlt
