// The terminal console owns /dev/tty while it is attached: the modes found at
// start and raw mode, the terminal's terminfo facts, the renderer's picture of
// what the terminal shows, the bytes read but not yet decoded, and the size of
// the window. Everything that waits (a key read, a pause, a window too small
// for the screen) waits in one place, on the terminal and on the self-pipe of
// the signal handlers, so a resize repaints and a suspend or an ending signal
// puts the terminal back whatever the program is waiting for.
#include "platform/terminal_console.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

#include "platform/ansi_renderer.h"
#include "platform/key_decoder.h"
#include "platform/tty_clock.h"
#include "platform/tty_io.h"
#include "platform/tty_raw_mode.h"
#include "platform/tty_restore.h"
#include "platform/tty_signals.h"
#include "platform/tty_size.h"
#include "platform/tty_speaker.h"
#include "platform/tty_terminfo.h"

namespace vlt {

namespace {

constexpr char kEnterAltScreen[] = "\x1b[?1049h";
constexpr char kLeaveAltScreen[] = "\x1b[?1049l";
constexpr char kClearScreen[] = "\x1b[0m\x1b[H\x1b[2J";
constexpr char kShowCursor[] = "\x1b[?25h";

// A descriptor with one owner: closed when the owner goes, handed on by a move.
class OwnedFd {
 public:
  explicit OwnedFd(int fd) : fd_(fd) {}
  OwnedFd(OwnedFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  OwnedFd& operator=(OwnedFd&& other) noexcept {
    if (this != &other) {
      Close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  OwnedFd(const OwnedFd&) = delete;
  OwnedFd& operator=(const OwnedFd&) = delete;
  ~OwnedFd() { Close(); }
  operator int() const { return fd_; }

 private:
  void Close() {
    if (fd_ >= 0) close(std::exchange(fd_, -1));
  }
  int fd_;
};

class TerminalConsole : public Console {
 public:
  TerminalConsole(int fd, const termios& cooked, TerminalInfo info, bool noColour);
  // It owns the descriptor of the terminal: it moves (the one moved from owns none)
  // but is never copied.
  TerminalConsole(TerminalConsole&&) noexcept = default;
  TerminalConsole& operator=(TerminalConsole&&) noexcept = default;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;
  ~TerminalConsole() override = default;

  // Raw mode and the alternate screen; the next frame repaints.
  void EnterTerminal();
  // The bytes that hand the terminal back.
  std::string RestoreBytes() const;

  void Present(const Screen& s) override;
  KeyCode ReadKey(const Screen& s) override;
  void FlushTypeAhead() override;
  void Pause(const Screen& s, int ms) override;
  void ToneOn(int hz) override;
  void ToneOff() override;
  void Bell() override;
  uint64_t NowMs() override { return MonotonicMs() - startMs_; }
  bool HasColour() const override { return depth_ != ColourDepth::kMono; }
  void HandOver() override;
  void TakeBack() override;
  bool TypeIntoInput(const std::string& text) override;

  bool speaker = false;

 private:
  enum Ready { kTimeout = 0, kInput = 1, kSignal = 2 };
  // Waits up to timeoutMs (-1: no limit) for input (when wanted) or a signal.
  int Wait(bool input, int timeoutMs);
  // Acts on the signals that arrived; true when the screen must be repainted.
  bool HandleSignals();
  // Shows the request to enlarge the window and waits until the screen fits.
  void WaitForRoom();
  // Reads the bytes waiting on the terminal into pending_.
  void ReadInput();
  // Draws s on the terminal (nothing while the terminal is handed over).
  void Draw(const Screen& s);
  // Decodes the next key from the terminal's bytes.
  KeyCode NextKey(const Screen& s);

  OwnedFd fd_;
  termios cooked_;
  TerminalInfo info_;
  ColourDepth depth_;
  RenderState render_;
  std::string out_;
  std::string pending_;
  uint64_t escDeadline_ = 0;  // when an unfinished sequence in pending_ is settled; 0 = none
  int cols_ = kScreenCols, rows_ = kScreenRows;
  double pace_;
  uint64_t startMs_;
  bool handedOver_ = false;  // the terminal is in the modes found at start, not drawn on
  bool noTypeAhead_;         // VLT_NO_TYPEAHEAD: never put text into the input queue
};

// The one console on the process's terminal, from attach to detach.
std::unique_ptr<TerminalConsole> gAttached;

ColourDepth DepthOf(const TerminalInfo& info, bool noColour) {
  if (noColour || info.colours < 8) return ColourDepth::kMono;
  return info.colours >= 16 ? ColourDepth::k16 : ColourDepth::k8;
}

TerminalConsole::TerminalConsole(int fd, const termios& cooked, TerminalInfo info, bool noColour)
    : fd_(fd), cooked_(cooked), info_(std::move(info)), depth_(DepthOf(info_, noColour)),
      pace_(PaceFromEnv(std::getenv("VLT_PACE"))), startMs_(MonotonicMs()) {
  const char* no = std::getenv("VLT_NO_TYPEAHEAD");
  noTypeAhead_ = no != nullptr && *no != '\0' && std::string(no) != "0";
}

void TerminalConsole::EnterTerminal() {
  SetTtyModes(fd_, RawModeOf(cooked_));
  if (info_.alternateScreen) WriteAll(fd_, kEnterAltScreen);
  ReadTtySize(fd_, cols_, rows_);  // the window may have changed while the program was stopped
  InvalidateRender(render_);
  RearmTerminalRestore();
}

std::string TerminalConsole::RestoreBytes() const {
  std::string b = "\x1b[0m";
  b += kShowCursor;
  b += info_.alternateScreen ? kLeaveAltScreen : kClearScreen;
  return b;
}

int TerminalConsole::Wait(bool input, int timeoutMs) {
  pollfd p[2] = {{SignalPipeFd(), POLLIN, 0}, {fd_, POLLIN, 0}};
  int n = poll(p, input ? 2 : 1, timeoutMs);
  if (n <= 0) return kTimeout;  // a timeout, or a signal interrupted the wait
  int r = 0;
  if (p[0].revents) r |= kSignal;
  if (input && p[1].revents) r |= kInput;
  return r;
}

bool TerminalConsole::HandleSignals() {
  bool repaint = false;
  while (int sig = TakeSignal()) {
    if (EndsProgram(sig)) {
      if (sig == SIGHUP || sig == SIGTERM) EndingSignal(sig);
      RestoreTerminal();
      ReraiseSignal(sig);
    }
    if (sig == SIGTSTP) {
      RestoreTerminal();
      StopForSuspend();
      if (!handedOver_) EnterTerminal();
    } else if (sig == SIGCONT) {
      // The shell may have changed the modes while the program was stopped.
      if (!handedOver_) EnterTerminal();
    } else if (sig == SIGWINCH) {
      ReadTtySize(fd_, cols_, rows_);
      InvalidateRender(render_);
    }
    repaint = true;
  }
  return repaint;
}

void TerminalConsole::WaitForRoom() {
  while (!SizeHoldsScreen(cols_, rows_)) {
    std::string msg = "Please enlarge the terminal to 80x25 (it is " + std::to_string(cols_) + "x" +
                      std::to_string(rows_) + ")";
    if (static_cast<int>(msg.size()) > cols_) msg.resize(static_cast<size_t>(cols_));
    WriteAll(fd_, std::string(kClearScreen) + kShowCursor + msg);
    InvalidateRender(render_);
    while (!(Wait(false, -1) & kSignal)) {
    }
    HandleSignals();
  }
}

void TerminalConsole::Draw(const Screen& s) {
  HandleSignals();
  if (handedOver_) return;
  WaitForRoom();
  out_.clear();
  RenderFrame(s, depth_, render_, out_);
  if (!out_.empty()) WriteAll(fd_, out_);
}

void TerminalConsole::Present(const Screen& s) { Draw(s); }

void TerminalConsole::ReadInput() {
  char buf[256];
  ssize_t n = read(fd_, buf, sizeof buf);
  if (n > 0) {
    pending_.append(buf, static_cast<size_t>(n));
  } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
    EndingSignal(SIGHUP);  // the terminal has gone away: end as on a hangup
    RestoreTerminal();
    ReraiseSignal(SIGHUP);
  }
}

KeyCode TerminalConsole::ReadKey(const Screen& s) {
  Draw(s);
  if (!handedOver_) return NextKey(s);
  // A key on the plain terminal: raw mode only for as long as the key takes.
  SetTtyModes(fd_, RawModeOf(cooked_));
  KeyCode k = NextKey(s);
  SetTtyModes(fd_, cooked_);
  return k;
}

KeyCode TerminalConsole::NextKey(const Screen& s) {
  for (;;) {
    if (!pending_.empty()) {
      bool timedOut = escDeadline_ != 0 && MonotonicMs() >= escDeadline_;
      DecodeResult r = DecodeKey(info_.keys, pending_, timedOut);
      if (r.status != DecodeStatus::kNeedMore) {
        escDeadline_ = 0;
        pending_.erase(0, r.consumed);
        if (r.status == DecodeStatus::kKey) return r.key;
        continue;
      }
      if (escDeadline_ == 0) escDeadline_ = MonotonicMs() + kEscWaitMs;
    }
    int timeout = -1;
    if (escDeadline_ != 0) {
      uint64_t now = MonotonicMs();
      timeout = now >= escDeadline_ ? 0 : static_cast<int>(escDeadline_ - now);
    }
    int ready = Wait(true, timeout);
    if ((ready & kSignal) && HandleSignals()) Draw(s);
    if (ready & kInput) ReadInput();
  }
}

void TerminalConsole::FlushTypeAhead() {
  pending_.clear();
  escDeadline_ = 0;
  tcflush(fd_, TCIFLUSH);
}

void TerminalConsole::Pause(const Screen& s, int ms) {
  Draw(s);
  uint64_t end = MonotonicMs() + static_cast<uint64_t>(PacedMs(ms, pace_));
  for (uint64_t now = MonotonicMs(); now < end; now = MonotonicMs()) {
    if ((Wait(false, static_cast<int>(end - now)) & kSignal) && HandleSignals()) Draw(s);
  }
}

void TerminalConsole::ToneOn(int hz) {
  if (speaker) SpeakerTone(fd_, hz);
}

void TerminalConsole::ToneOff() {
  if (speaker) SpeakerTone(fd_, 0);
}

void TerminalConsole::Bell() { WriteAll(fd_, "\a"); }

void TerminalConsole::HandOver() {
  if (handedOver_) return;
  ToneOff();
  RestoreTerminal();
  handedOver_ = true;
}

void TerminalConsole::TakeBack() {
  if (!handedOver_) return;
  handedOver_ = false;
  pending_.clear();
  escDeadline_ = 0;
  EnterTerminal();
}

bool TerminalConsole::TypeIntoInput(const std::string& text) {
  if (noTypeAhead_) return false;
  for (char ch : text)
    if (ioctl(fd_, TIOCSTI, &ch) != 0) return false;
  return true;
}

}  // namespace

bool AttachTerminalConsole(Platform& p) {
  if (gAttached) {
    p.console = gAttached.get();
    return true;
  }
  int fd = OpenTty();
  termios cooked{};
  if (fd < 0 || !ReadTtyModes(fd, cooked)) {
    if (fd >= 0) close(fd);
    p.consoleError = "no terminal to draw on";
    return false;
  }
  if (!InstallSignalHandling()) {
    close(fd);
    p.consoleError = "cannot watch the terminal's signals";
    return false;
  }
  const char* noColour = std::getenv("NO_COLOR");
  auto c = std::make_unique<TerminalConsole>(fd, cooked, ReadTerminalInfo(fd), noColour && *noColour);
  c->speaker = SpeakerAvailable(fd);
  ArmTerminalRestore(fd, cooked, c->RestoreBytes(), c->speaker);
  c->EnterTerminal();
  gAttached = std::move(c);
  p.console = gAttached.get();
  return true;
}

void DetachTerminalConsole(Platform& p) {
  if (!gAttached) return;
  RestoreTerminal();
  DisarmTerminalRestore();
  RemoveSignalHandling();
  if (p.console == gAttached.get()) p.console = nullptr;
  gAttached.reset();
}

}  // namespace vlt
