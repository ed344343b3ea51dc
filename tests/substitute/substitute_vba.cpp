// A stand-in for VisualBoyAdvance running under Wine, for the emulator link's tests and
// benchmark. It maps a PE file at offset 0 into its memory as Wine maps the .exe, places
// bytes at fixed addresses, optionally shows a window titled like the emulator's, prints
// "ready" and then answers commands on standard input:
//   dump HEX SIZE   one line: SIZE bytes at HEX in lower-case hexadecimal
//   quit            (or the end of input) ends the program
//
// usage: substitute_vba [--pe FILE] [--pe-base HEX] [--put HEX FILE]... [--zero HEX SIZE]...
//                       [--protect HEX SIZE r|rw|none]... [--title TEXT] [--no-window]
// Addresses and sizes are hexadecimal. The mappings are placed with MAP_FIXED_NOREPLACE, so a
// clash with the program's own memory fails loudly instead of overwriting it.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#ifdef MORVANE_SUBSTITUTE_WINDOW
#include <QApplication>
#include <QLabel>
#include <QSocketNotifier>
#endif

namespace {

const std::uintptr_t kPage = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << "substitute_vba: " << what << '\n';
  std::exit(2);
}

std::uintptr_t Hex(const std::string& text) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 16);
  if (text.empty() || *end != '\0') Fail("not a hexadecimal number: " + text);
  return static_cast<std::uintptr_t>(value);
}

void* MapAt(std::uintptr_t address, std::size_t size, int prot, int flags, int fd) {
  void* want = reinterpret_cast<void*>(address);
  void* got = ::mmap(want, size, prot, flags | MAP_FIXED_NOREPLACE, fd, 0);
  if (got == MAP_FAILED) return got;
  if (got != want) {
    // A kernel without MAP_FIXED_NOREPLACE takes the address as a hint only.
    ::munmap(got, size);
    errno = EEXIST;
    return MAP_FAILED;
  }
  return got;
}

// Anonymous read-write pages over [address, address + size); pages already mapped stay.
void MapPages(std::uintptr_t address, std::size_t size) {
  const std::uintptr_t first = address / kPage * kPage;
  for (std::uintptr_t page = first; page < address + size; page += kPage) {
    if (MapAt(page, kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1) == MAP_FAILED &&
        errno != EEXIST) {
      Fail("cannot map page " + std::to_string(page) + ": " + std::strerror(errno));
    }
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void MapPe(const std::string& path, std::uintptr_t base) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0) Fail("cannot open " + path);
  // Wine maps the image file itself, from offset 0, at the image's base.
  if (MapAt(base, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd) == MAP_FAILED) {
    Fail("cannot map " + path + ": " + std::strerror(errno));
  }
  ::close(fd);
}

// Answers one command line; false when the program is to end.
bool Answer(const std::string& line) {
  std::istringstream words(line);
  std::string command;
  words >> command;
  if (command == "quit") return false;
  if (command == "dump") {
    std::string address;
    std::string size;
    words >> address >> size;
    const auto* p = reinterpret_cast<const unsigned char*>(Hex(address));
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < Hex(size); ++i) {
      out.push_back(kDigits[p[i] >> 4]);
      out.push_back(kDigits[p[i] & 0xF]);
    }
    std::cout << out << std::endl;
  }
  return true;
}

// Reads what standard input has and answers each complete line; false at the end of input
// or on "quit".
bool Pump(std::string& pending) {
  char buffer[4096];
  const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return true;
  if (n <= 0) return false;
  pending.append(buffer, static_cast<std::size_t>(n));
  for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
    const std::string line = pending.substr(0, end);
    pending.erase(0, end + 1);
    if (!Answer(line)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string title = "VisualBoyAdvance (substitute)";
  bool window = true;
  std::uintptr_t pe_base = 0x400000;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto next = [&](std::size_t n) {
      if (i + n >= args.size()) Fail("missing value after " + a);
    };
    if (a == "--pe-base") {
      next(1);
      pe_base = Hex(args[++i]);
    } else if (a == "--pe") {
      next(1);
      MapPe(args[++i], pe_base);
    } else if (a == "--put") {
      next(2);
      const std::uintptr_t address = Hex(args[i + 1]);
      const std::string bytes = ReadFile(args[i + 2]);
      MapPages(address, bytes.size());
      std::memcpy(reinterpret_cast<void*>(address), bytes.data(), bytes.size());
      i += 2;
    } else if (a == "--zero") {
      next(2);
      const std::uintptr_t address = Hex(args[i + 1]);
      const std::size_t size = (Hex(args[i + 2]) + kPage - 1) / kPage * kPage;
      if (MapAt(address, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1) ==
          MAP_FAILED) {
        Fail("cannot map " + args[i + 1] + ": " + std::strerror(errno));
      }
      i += 2;
    } else if (a == "--protect") {
      next(3);
      const std::string& mode = args[i + 3];
      const int prot = mode == "r" ? PROT_READ : mode == "rw" ? PROT_READ | PROT_WRITE : PROT_NONE;
      if (::mprotect(reinterpret_cast<void*>(Hex(args[i + 1])), Hex(args[i + 2]), prot) != 0) {
        Fail("cannot protect " + args[i + 1] + ": " + std::strerror(errno));
      }
      i += 3;
    } else if (a == "--title") {
      next(1);
      title = args[++i];
    } else if (a == "--no-window") {
      window = false;
    } else {
      Fail("unknown argument " + a);
    }
  }

#ifdef MORVANE_SUBSTITUTE_WINDOW
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (window &&
      ((display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0'))) {
    QApplication app(argc, argv);
    QLabel label(QString::fromUtf8("Substitute emulator\npid %1").arg(::getpid()));
    label.setWindowTitle(QString::fromStdString(title));
    label.setAlignment(Qt::AlignCenter);
    label.resize(240, 160);
    label.show();
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
      if (!Pump(pending)) QApplication::quit();
    });
    std::cout << "ready" << std::endl;
    return QApplication::exec();
  }
#else
  (void)window;
#endif
  std::cout << "ready" << std::endl;
  std::string pending;
  while (Pump(pending)) {
  }
  return 0;
}
