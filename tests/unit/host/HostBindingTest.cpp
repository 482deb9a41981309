/*
 * Checks BindHostApi, which looks up the host's functions among the executable's exports and
 * stores them in the HostApi slots. It also checks the hostapi wrappers, which call through those
 * slots with the plug-in handle first. The Wrappers table gives each wrapper one call, the
 * arguments the host should record and the value it must give when its slot is empty. The tests
 * run that table against a recording host, a host lacking functions and a host whose functions
 * throw. Binding happens only once: a later BindHostApi looks nothing up.
 */
#include <functional>
#include <new>

#include "platform/os/ModuleExports.h"
#include "platform/os/portable/SystemStandIn.h"
#include "support/HostFixture.h"

namespace {

// Any handle will do, but every host call must receive it unchanged.
constexpr std::int32_t kHandle = 7331;

void ButtonClicked() {}

// One wrapper: how to call it, and what it gives back when the host lacks the function.
struct WrapperCase {
    const char* Function;
    std::function<std::int64_t()> Call;  // calls the wrapper; the result folded to a number
    // What the wrapper must return when its slot is empty or the host function throws; 0 for every
    // wrapper in the table.
    std::int64_t ResultWhenMissing;
    std::vector<std::int64_t> Numbers;  // the arguments that the host should see
};

// Buffers for the wrappers that fill ids and object infos. They hold three entries, one more than
// the two elements the host has.
ObjectId ids[3];
ObjectInfo infos[3];

std::vector<WrapperCase> Wrappers() {
    // Folds a pointer result to 1 or 0, so a missing function's null compares equal to
    // ResultWhenMissing.
    auto pointer = [](const void* p) { return static_cast<std::int64_t>(p != nullptr); };
    return {
        {"get_all_objects_id",
         [] { return std::int64_t(hostapi::get_all_objects_id(kHandle)); },
         0,
         {}},
        {"select",
         [] {
             // Every byte of this 64-bit id differs, so a truncated or reordered id shows in the
             // recorded numbers; true is recorded as 1.
             hostapi::select(kHandle, 0x1122334455667788ULL, true);
             return std::int64_t(0);
         },
         0,
         {0x1122334455667788LL, 1}},
        {"invalidate",
         [] {
             hostapi::invalidate(kHandle);
             return std::int64_t(0);
         },
         0,
         {}},
        {"get_all_objects",
         [] { return std::int64_t(hostapi::get_all_objects(kHandle, ids, 3)); },
         0,
         {3}},
        {"get_selected",
         [] { return std::int64_t(hostapi::get_selected(kHandle, nullptr, 0)); },
         0,
         {0}},
        {"get_object_info",
         [] {
             hostapi::get_object_info(kHandle, ids, infos, 2);
             return std::int64_t(0);
         },
         0,
         {2}},
        {"get_loaded_ifc_path",
         [=] { return pointer(hostapi::get_loaded_ifc_path(kHandle)); },
         0,
         {}},
        {"on_model_load",
         [] {
             hostapi::on_model_load(kHandle, ButtonClicked);
             return std::int64_t(0);
         },
         0,
         {}},
        {"on_selection_change",
         [] {
             hostapi::on_selection_change(kHandle, ButtonClicked);
             return std::int64_t(0);
         },
         0,
         {}},
        {"get_language", [=] { return pointer(hostapi::get_language(kHandle)); }, 0, {}},
        {"load_texts",
         [] { return std::int64_t(hostapi::load_texts(kHandle, u"C:\\d\\lang.es")); },
         0,
         {1}},
        {"get_text", [=] { return pointer(hostapi::get_text(kHandle, "IFCFile")); }, 0, {}},
        {"create_button",
         [] { return std::int64_t(hostapi::create_button(kHandle, 0, ButtonClicked)); },
         0,
         {0}},
        {"set_button_text",
         [] {
             hostapi::set_button_text(kHandle, 5, u"LumavarDoc", u"Documents");
             return std::int64_t(0);
         },
         0,
         {5}},
        {"set_button_image",
         [] {
             hostapi::set_button_image(kHandle, 5, u"C:\\s\\a.png");
             return std::int64_t(0);
         },
         0,
         {5}},
        {"set_button_small_image",
         [] {
             hostapi::set_button_small_image(kHandle, 5, u"C:\\s\\b.png");
             return std::int64_t(0);
         },
         0,
         {5}},
    };
}

class HostBinding : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        host.Texts["IFCFile"] = u"IFC file";
        host.Language = u"es";
        host.IfcPath = u"C:\\models\\house.ifc";
        // load_texts answers true for any path.
        host.LoadTexts = [](const std::u16string&) { return true; };
        // The door, id 11, names the wall, id 10, as its parent, and get_object_info later reports
        // that as ParentId.
        host.Elements = {{10, u"Wall", u"", "w", 1}, {11, u"Door", u"", "d", 10}};
        host.AllObjectsId = 99;
    }
};

TEST_F(HostBinding, PresentFunctionGetsTheHandleFirstAndTheArgumentsUnchanged) {
    BindHostApi();
    for (const WrapperCase& wrapper : Wrappers()) {
        SCOPED_TRACE(wrapper.Function);
        host.ClearCalls();
        // Each wrapper must make exactly one host call, under its own name, with kHandle and the
        // numbers from the table.
        wrapper.Call();
        ASSERT_EQ(host.CallNames(), std::vector<std::string>{wrapper.Function});
        EXPECT_EQ(host.Calls[0].Handle, kHandle);
        EXPECT_EQ(host.Calls[0].Numbers, wrapper.Numbers);
    }
}

TEST_F(HostBinding, PresentFunctionResultsComeBackUnchanged) {
    BindHostApi();
    EXPECT_EQ(hostapi::get_all_objects_id(kHandle), 99u);
    // The buffer holds three, but the host has two elements, so 2 comes back and only the first
    // two ids are filled.
    EXPECT_EQ(hostapi::get_all_objects(kHandle, ids, 3), 2);
    EXPECT_EQ(ids[0], 10u);
    EXPECT_EQ(ids[1], 11u);
    EXPECT_EQ(std::u16string(hostapi::get_text(kHandle, "IFCFile")), u"IFC file");
    EXPECT_EQ(hostapi::get_text(kHandle, "Missing"), nullptr);
    EXPECT_EQ(std::u16string(hostapi::get_language(kHandle)), u"es");
    EXPECT_TRUE(hostapi::load_texts(kHandle, u"x"));
    // 42 is the id the host kit gives the new button, and the callback must reach the host as
    // passed.
    EXPECT_EQ(hostapi::create_button(kHandle, 0, ButtonClicked), 42);
    ASSERT_EQ(host.Buttons.size(), 1u);
    EXPECT_EQ(host.Buttons[0].Callback, &ButtonClicked);
    EXPECT_EQ(host.Calls.back().Texts, std::vector<std::u16string>{});

    hostapi::set_button_text(kHandle, 5, u"LumavarDoc", nullptr);
    EXPECT_EQ(host.Calls.back().Texts, (std::vector<std::u16string>{u"LumavarDoc", u"<none>"}));

    ObjectId one = 11;
    ObjectInfo info{};
    hostapi::get_object_info(kHandle, &one, &info, 1);
    // The id buffer reaches the host as the same pointer.
    EXPECT_EQ(host.Calls.back().Buffer, &one);
    EXPECT_EQ(std::u16string(info.Name), u"Door");
    EXPECT_EQ(info.ParentId, 10u);
}

TEST_F(HostBinding, MissingFunctionYieldsNothingAndReachesNoHost) {
    for (const WrapperCase& wrapper : Wrappers()) {
        // Every function is withdrawn before binding, so every slot stays empty.
        host.Lack(wrapper.Function);
    }
    BindHostApi();
    for (const WrapperCase& wrapper : Wrappers()) {
        SCOPED_TRACE(wrapper.Function);
        EXPECT_EQ(wrapper.Call(), wrapper.ResultWhenMissing);
    }
    EXPECT_TRUE(host.Calls.empty());
    EXPECT_TRUE(host.Buttons.empty());
}

TEST_F(HostBinding, OneMissingFunctionLeavesTheOthersBound) {
    host.Lack("get_text");
    BindHostApi();
    // Only the lacking function's slot is null, and its wrapper then gives null without reaching
    // the host.
    EXPECT_EQ(HostApi.get_text, nullptr);
    EXPECT_NE(HostApi.get_language, nullptr);
    EXPECT_EQ(hostapi::get_text(kHandle, "IFCFile"), nullptr);
    EXPECT_EQ(host.CallNames(), std::vector<std::string>{});
}

TEST_F(HostBinding, SecondBindingLooksNothingUpAndKeepsTheSlots) {
    BindHostApi();
    EXPECT_TRUE(HostApiBound);
    HostApiSlots first = HostApi;
    const std::size_t lookups = os::standin::MainModuleExportLookups().size();

    // Withdrawing a function after the first binding changes nothing, because the second binding
    // looks nothing up and the slot keeps its pointer.
    host.Lack("get_text");
    BindHostApi();

    EXPECT_EQ(os::standin::MainModuleExportLookups().size(), lookups);
    EXPECT_EQ(HostApi.get_text, first.get_text);
    EXPECT_NE(HostApi.get_text, nullptr);
}

// The host's executable exports exactly these names: one misspelt or bound out of turn would
// leave a real host's function unbound while the host kit, made from the same table, still agrees.
TEST_F(HostBinding, LooksEachNameUpOnceInTheHostsOrder) {
    const std::vector<std::string>& lookups = os::standin::MainModuleExportLookups();
    // Only the lookups this binding makes are compared, whatever earlier tests recorded.
    const std::size_t before = lookups.size();
    BindHostApi();
    const std::vector<std::string> bound(lookups.begin() + static_cast<std::ptrdiff_t>(before),
                                         lookups.end());
    EXPECT_EQ(bound,
              (std::vector<std::string>{
                  "get_all_objects_id", "select", "invalidate", "get_all_objects", "get_selected",
                  "get_object_info", "get_loaded_ifc_path", "on_model_load", "on_selection_change",
                  "get_language", "load_texts", "get_text", "create_button", "set_button_text",
                  "set_button_image", "set_button_small_image"}));
}

TEST_F(HostBinding, OnlyTheExecutablesOwnExportsCount) {
    // The C library exports "fopen" and its own "select"; neither is the host's.
    EXPECT_EQ(os::FindMainModuleExport("fopen"), nullptr);
    EXPECT_NE(os::FindMainModuleExport("select"), nullptr);
    EXPECT_NE(os::FindMainModuleExport("get_text"), nullptr);
}

}  // namespace

TEST_F(HostBinding, AHostThatNoTestAskedToRecordOnlyCountsItsCalls) {
    // After Reset the host records no calls but still counts them by name.
    host.Reset();
    BindHostApi();
    for (int i = 0; i < 3; ++i) {
        hostapi::get_object_info(kHandle, ids, infos, 2);
    }
    EXPECT_TRUE(host.Calls.empty());
    EXPECT_EQ(host.CountOf("get_object_info"), 3);
}

// A real host is C: what one of the kit's functions throws must not unwind into the plug-in.
TEST_F(HostBinding, AHostFunctionThatThrowsGivesNothingAndThrowsNoFurther) {
    // Every host call throws after it is made, and each wrapper must catch the exception and
    // return its missing-function value.
    host.AfterCall = [](const hostkit::HostCall&) { throw std::bad_alloc(); };
    BindHostApi();
    for (const WrapperCase& wrapper : Wrappers()) {
        SCOPED_TRACE(wrapper.Function);
        std::int64_t result = -1;
        EXPECT_NO_THROW(result = wrapper.Call());
        EXPECT_EQ(result, wrapper.ResultWhenMissing);
    }
}
