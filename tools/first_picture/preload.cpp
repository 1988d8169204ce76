// Preloaded into the game by drov-bench to time its launch. When the first frame has been shown it
// writes the steady clock's reading in nanoseconds to the file that DROV_FIRST_PICTURE names, and
// ends the game there.

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>
#include <unistd.h>

struct SDL_Renderer;

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  const char* file = std::getenv("DROV_FIRST_PICTURE");
  if (std::FILE* out = file ? std::fopen(file, "w") : nullptr) {
    std::fprintf(
        out, "%lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fclose(out);
  }
  _exit(0);
}
