// Loads the real plug-in as a host does and checks what the load leaves: the language file that
// the host was asked for, the button's texts, both button images and the callbacks.
#include <windows.h>
// after <windows.h>, which they need; GDI+ wants what WIN32_LEAN_AND_MEAN leaves out
#include <objidl.h>

#include <gdiplus.h>
#include <shlobj.h>

#include <cstdint>
#include <fstream>
#include <iterator>

#include "common/Check.h"
#include "common/HostProgram.h"
#include "hostkit/HostState.h"
#include "hostkit/win32/PluginLoader.h"
#include "hostkit/win32/WideText.h"

using namespace e2e;
using namespace hostkit;

namespace {

// The handle handed to each load; every recorded host call must carry it back.
constexpr std::int32_t kHandle = 4711;

std::wstring CommonAppData() {
    wchar_t buffer[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer);
    return buffer;
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Bytes(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Joins four bytes, most significant first, so the bytes 00 00 00 20 give 32. The caller must
// ensure at + 3 is inside the string.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    return (std::uint32_t(std::uint8_t(bytes[at])) << 24) |
           (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) | std::uint8_t(bytes[at + 3]);
}

// The file's own header, then the picture as the system's decoder reads it.
void CheckPng(const std::wstring& path, UINT size, int colourType, const std::string& what) {
    std::string bytes = Bytes(path);
    // More than 33 bytes covers the 8-byte signature and the whole IHDR chunk, so the reads at
    // offsets 16, 20 and 25 stay in range.
    bool header = bytes.size() > 33 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 &&
                  bytes.compare(12, 4, "IHDR") == 0;
    Check(header, what + ": a PNG file");
    if (!header) {
        return;
    }
    CheckEqual(BigEndian(bytes, 16), size, what + ": width in its header");
    CheckEqual(BigEndian(bytes, 20), size, what + ": height in its header");
    CheckEqual(int(std::uint8_t(bytes[25])), colourType, what + ": colour type");

    // The flat GDI+ calls depend on the GdiplusStartup done in wmain.
    Gdiplus::GpImage* image = nullptr;
    Gdiplus::Status status = Gdiplus::DllExports::GdipLoadImageFromFile(path.c_str(), &image);
    Check(status == Gdiplus::Ok && image != nullptr, what + ": the system decodes it");
    if (image == nullptr) {
        return;
    }
    UINT width = 0;
    UINT height = 0;
    Gdiplus::DllExports::GdipGetImageWidth(image, &width);
    Gdiplus::DllExports::GdipGetImageHeight(image, &height);
    Check(width == size && height == size,
          what + ": decoded as " + std::to_string(size) + "x" + std::to_string(size) + ", got " +
              std::to_string(width) + "x" + std::to_string(height));
    Gdiplus::DllExports::GdipDisposeImage(image);
}

// A missing file or key gives an empty text through operator[], which fails the description check
// in CheckLoad.
std::u16string LanguageText(const std::wstring& file, const std::string& key) {
    std::map<std::string, std::u16string> texts;
    hostkit::ReadLanguageFile(U16(file), texts);
    return texts[key];
}

// One load case: its label, the host's language code, the language files expected in order with
// the host's result for each, and the file whose DLLDescript should become the button's
// description.
struct Road {
    std::string name;
    std::wstring language;
    std::vector<std::wstring> tried;  // language files, in order
    std::vector<std::int64_t> results;
    std::wstring descriptionFile;
};

// The large image is overwritten with non-PNG bytes and the small one is deleted beforehand.
// CheckPng can then pass only if this load wrote both files.
void CheckLoad(const Road& road, HWND window) {
    const std::wstring dataFolder = ProgramFolder() + L"\\LumavarDocData\\";
    const std::wstring settings = CommonAppData() + L"\\LumavarDoc";
    const std::wstring large = settings + L"\\LumavarDoc.png";
    const std::wstring little = settings + L"\\LumavarDocSmall.png";
    CreateDirectoryW(settings.c_str(), nullptr);
    // An older picture that the load must replace, and none at all for the small one.
    std::ofstream(large.c_str(), std::ios::binary) << "an older picture";
    DeleteFileW(little.c_str());

    hostkit::Host().Reset();
    hostkit::Host().RecordCalls = true;
    hostkit::Host().Language = U16(road.language);
    hostkit::LoadedPlugin plugin =
        hostkit::LoadPlugin(ProgramFolder() + L"\\LumavarDoc.dll", kHandle, window);
    Check(plugin.Module != nullptr, road.name + ": the plug-in loads");
    if (plugin.Module == nullptr) {
        return;
    }
    const hostkit::HostState& host = hostkit::Host();

    std::vector<std::string> names;
    std::vector<std::wstring> tried;
    std::vector<std::int64_t> results;
    bool allWithHandle = true;
    for (const hostkit::HostCall& call : host.Calls) {
        names.push_back(call.Function);
        allWithHandle = allWithHandle && call.Handle == kHandle;
        if (call.Function == "load_texts") {
            tried.push_back(Wide(call.Texts.at(0)));
            results.push_back(call.Numbers.at(0));
        }
    }
    // get_language comes first, then one load_texts for each file in road.tried, then the seven
    // setup calls in a fixed order.
    std::vector<std::string> expected = {"get_language"};
    expected.insert(expected.end(), road.tried.size(), "load_texts");
    expected.insert(expected.end(),
                    {"get_text", "create_button", "set_button_text", "set_button_image",
                     "set_button_small_image", "on_model_load", "on_selection_change"});
    CheckEqual(names, expected, road.name + ": the host calls in their order");
    Check(allWithHandle, road.name + ": every call carries the plug-in handle");
    std::vector<std::wstring> expectedTried;
    for (const std::wstring& file : road.tried) {
        expectedTried.push_back(dataFolder + file);
    }
    CheckEqual(tried, expectedTried, road.name + ": the language files asked for");
    CheckEqual(results, road.results, road.name + ": what the host could load");

    CheckEqual(host.Buttons.size(), std::size_t{1}, road.name + ": one button");
    if (host.Buttons.size() == 1) {
        const hostkit::Button& button = host.Buttons[0];
        Check(button.Callback != nullptr, road.name + ": the button has its callback");
        CheckEqual(Utf8(button.FirstText.c_str()), std::string("LumavarDoc"),
                   road.name + ": first button text");
        std::u16string description = LanguageText(dataFolder + road.descriptionFile, "DLLDescript");
        Check(!description.empty() && button.SecondText == description,
              road.name + ": second button text " + Utf8(button.SecondText.c_str()));
        CheckEqual(Wide(button.ImagePath), large, road.name + ": large image path handed over");
        CheckEqual(Wide(button.SmallImagePath), little,
                   road.name + ": small image path handed over");
    }
    // The 32x32 image must carry colour type 6 and the 16x16 image colour type 2.
    CheckPng(large, 32, 6, road.name + ": LumavarDoc.png (32x32 RGBA)");
    CheckPng(little, 16, 2, road.name + ": LumavarDocSmall.png (16x16 RGB)");
    Check(host.ModelLoadedCallback != nullptr, road.name + ": model-loaded callback registered");
    Check(host.SelectionChangedCallback != nullptr,
          road.name + ": selection-changed callback registered");

    // Unloading here lets the next case load a fresh plug-in into a reset host.
    hostkit::UnloadPlugin(plugin);
}

}  // namespace

int wmain() {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    // GDI+ must be running before CheckPng decodes the images. The host window stays hidden and
    // only serves as the plug-in's parent.
    Check(Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok, "GDI+ starts");
    HWND window = CreateWindowW(L"STATIC", L"Test host", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300,
                                nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);

    CheckLoad({"host language es", L"es", {L"lang.es"}, {1}, L"lang.es"}, window);
    // lang.xx is tried first, the host reports 0, and lang.en then loads with 1 and supplies the
    // description.
    CheckLoad({"a language without a file", L"xx", {L"lang.xx", L"lang.en"}, {0, 1}, L"lang.en"},
              window);

    DestroyWindow(window);
    Gdiplus::GdiplusShutdown(token);
    return Summary();
}
