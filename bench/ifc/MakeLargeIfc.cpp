// Writes a large IFC2X3 model shaped like an exported building: a spatial tree, thousands of
// elements with openings, property sets, and faceted geometry that makes up most of the file.
//   ifc_make_large <output.ifc> [megabytes]
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Writes a synthetic IFC2X3 exchange file of about the requested size. Writer buffers the text,
// gives each entity the next number from 1, and flushes to the FILE once the buffer passes 1 MiB.
// Generator writes the header, then shared context entities whose ids it keeps in fields, then
// project, site and building. It then adds whole storeys of placed, shaped and property-bearing
// elements until Writer::Written() reaches the target. Each entity refers only to ids written
// before it. Because a storey is never cut short, the file overshoots the target by up to one
// storey.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

class Writer {
public:
    // The Writer does not own the FILE; main closes it after the Writer has gone.
    explicit Writer(std::FILE* file) : file_(file) {}
    // The destructor flushes whatever is still buffered, so text passed to Raw after the last Add
    // is not lost.
    ~Writer() { Flush(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Writes #n=TEXT; and gives n.
    std::uint64_t Add(const std::string& text) {
        std::uint64_t id = next_++;
        buffer_ += '#';
        buffer_ += std::to_string(id);
        buffer_ += '=';
        buffer_ += text;
        buffer_ += ";\n";
        // Only Add checks the 1 MiB limit, so a Raw call can leave the buffer above it until the
        // next Add or Flush.
        if (buffer_.size() > (1 << 20)) {
            Flush();
        }
        return id;
    }
    void Raw(const std::string& text) { buffer_ += text; }
    // Counts flushed and still-buffered bytes together, so Run can check the size without forcing
    // a write.
    std::uint64_t Written() const { return written_ + buffer_.size(); }
    void Flush() {
        std::fwrite(buffer_.data(), 1, buffer_.size(), file_);
        // written_ counts the bytes handed to fwrite.
        written_ += buffer_.size();
        buffer_.clear();
    }

private:
    std::FILE* file_;
    std::string buffer_;
    // Numbering starts at 1, so an id of 0 can stand for "no entity", as Placement relies on.
    std::uint64_t next_ = 1;
    std::uint64_t written_ = 0;
};

std::string Ref(std::uint64_t id) {
    return "#" + std::to_string(id);
}

// Four fixed decimals, so a storey height of 3000 is written as "3000.0000".
std::string Real(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

class Generator {
public:
    explicit Generator(Writer& out) : out_(out) {}

    // Order matters: Context must run first because Placement, Prism, Element and Aggregate use
    // the ids it stores. For example, if the target is no larger than what the header and context
    // already used, no storey is written and the building's aggregate list is empty.
    void Run(std::uint64_t targetBytes) {
        Header();
        Context();
        std::uint64_t project = out_.Add("IFCPROJECT('" + Guid() + "'," + Ref(owner_) +
                                         ",'Large benchmark model','Generated for timing',$,$,$,(" +
                                         Ref(context_) + ")," + Ref(units_) + ")");
        std::uint64_t sitePlacement = Placement(0, 0, 0, 0);
        std::uint64_t site = out_.Add("IFCSITE('" + Guid() + "'," + Ref(owner_) + ",'Site',$,$," +
                                      Ref(sitePlacement) + ",$,$,.ELEMENT.,$,$,$,$,$)");
        std::uint64_t buildingPlacement = Placement(sitePlacement, 0, 0, 0);
        std::uint64_t building =
            out_.Add("IFCBUILDING('" + Guid() + "'," + Ref(owner_) + ",'Tower',$,$," +
                     Ref(buildingPlacement) + ",$,$,.ELEMENT.,$,$,$)");
        Aggregate(project, {site});
        Aggregate(site, {building});
        std::vector<std::uint64_t> storeys;
        // The size is checked before each storey, so the last storey can carry the file past
        // targetBytes.
        for (int level = 0; out_.Written() < targetBytes; ++level) {
            storeys.push_back(Storey(buildingPlacement, level));
        }
        Aggregate(building, storeys);
        out_.Raw("ENDSEC;\nEND-ISO-10303-21;\n");
    }

private:
    // Builds 22 characters right to left, taking 6 bits from value for each one. After each step
    // the loop index is shifted into the high bits. Each call advances the counter, so successive
    // calls start from different values.
    std::string Guid() {
        static const char kAlphabet[] =
            "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
        std::string guid(22, '0');
        // The multiplier is odd, so it maps distinct counters to distinct 64-bit products.
        std::uint64_t value = ++guidCounter_ * 0x9E3779B97F4A7C15ULL;
        for (int i = 21; i >= 0; --i) {
            guid[static_cast<std::size_t>(i)] = kAlphabet[value & 63];
            value = (value >> 6) | (static_cast<std::uint64_t>(i) << 58);
        }
        return guid;
    }

    // Opens the DATA section, which Run closes with ENDSEC and END-ISO-10303-21.
    void Header() {
        out_.Raw(
            "ISO-10303-21;\nHEADER;\n"
            "FILE_DESCRIPTION(('ViewDefinition [CoordinationView_V2.0]'),'2;1');\n"
            "FILE_NAME('large.ifc','2026-01-01T00:00:00',('bench'),('bench'),'ifc_make_large',"
            "'ifc_make_large','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n");
    }

    // Stores the owner history, the unit assignment, the shared origin and axis directions, the
    // representation context and the three style assignments. Nearly every later entity refers to
    // one of these. Lengths are in millimetres, so a storey rise of 3000 is 3 m.
    void Context() {
        std::uint64_t person = out_.Add("IFCPERSON($,'Doe','Jane',$,$,$,$,$)");
        std::uint64_t organization = out_.Add("IFCORGANIZATION($,'Bench',$,$,$)");
        std::uint64_t both =
            out_.Add("IFCPERSONANDORGANIZATION(" + Ref(person) + "," + Ref(organization) + ",$)");
        std::uint64_t application =
            out_.Add("IFCAPPLICATION(" + Ref(organization) + ",'1.0','ifc_make_large','bench')");
        owner_ = out_.Add("IFCOWNERHISTORY(" + Ref(both) + "," + Ref(application) +
                          ",$,.ADDED.,$,$,$,1767225600)");
        std::uint64_t length = out_.Add("IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)");
        std::uint64_t area = out_.Add("IFCSIUNIT(*,.AREAUNIT.,$,.SQUARE_METRE.)");
        std::uint64_t volume = out_.Add("IFCSIUNIT(*,.VOLUMEUNIT.,$,.CUBIC_METRE.)");
        units_ = out_.Add("IFCUNITASSIGNMENT((" + Ref(length) + "," + Ref(area) + "," +
                          Ref(volume) + "))");
        origin_ = out_.Add("IFCCARTESIANPOINT((0.,0.,0.))");
        zAxis_ = out_.Add("IFCDIRECTION((0.,0.,1.))");
        xAxis_ = out_.Add("IFCDIRECTION((1.,0.,0.))");
        std::uint64_t world = out_.Add("IFCAXIS2PLACEMENT3D(" + Ref(origin_) + "," + Ref(zAxis_) +
                                       "," + Ref(xAxis_) + ")");
        context_ =
            out_.Add("IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05," + Ref(world) + ",$)");
        // One style assignment per colour. Prism picks one of them by its face count.
        for (const char* colour : {"0.8,0.8,0.8", "0.6,0.4,0.2", "0.3,0.5,0.9"}) {
            std::uint64_t rgb = out_.Add(std::string("IFCCOLOURRGB($,") + colour + ")");
            std::uint64_t rendering = out_.Add("IFCSURFACESTYLERENDERING(" + Ref(rgb) +
                                               ",0.,$,$,$,$,IFCNORMALISEDRATIOMEASURE(0.5),$,"
                                               ".NOTDEFINED.)");
            std::uint64_t style = out_.Add("IFCSURFACESTYLE($,.BOTH.,(" + Ref(rendering) + "))");
            std::uint64_t assignment =
                out_.Add("IFCPRESENTATIONSTYLEASSIGNMENT((" + Ref(style) + "))");
            styles_.push_back(assignment);
        }
    }

    // Writes three entities: a point, axes that reuse the shared z and x directions, and the local
    // placement. When relativeTo is 0 the placement is written with "$" as its parent, as the
    // site's is. Every other placement here is relative to its parent's placement.
    std::uint64_t Placement(std::uint64_t relativeTo, double x, double y, double z) {
        std::uint64_t point =
            out_.Add("IFCCARTESIANPOINT((" + Real(x) + "," + Real(y) + "," + Real(z) + "))");
        std::uint64_t axes = out_.Add("IFCAXIS2PLACEMENT3D(" + Ref(point) + "," + Ref(zAxis_) +
                                      "," + Ref(xAxis_) + ")");
        return out_.Add("IFCLOCALPLACEMENT(" + (relativeTo ? Ref(relativeTo) : "$") + "," +
                        Ref(axes) + ")");
    }

    // A closed faceted shell around a prism of `sides` sides: the bulk of a real file.
    std::uint64_t Prism(double width, double depth, double height, int sides) {
        std::vector<std::uint64_t> bottom;
        std::vector<std::uint64_t> top;
        for (int i = 0; i < sides; ++i) {
            // The half-step offset puts the corners of a four-sided prism at 45, 135, 225 and 315
            // degrees. Multiplying by 1.4142 cancels cos 45 and sin 45. For example, a 2000 by 200
            // wall gets corners at about x = ±1000 and y = ±100, a width by depth rectangle.
            double angle = 2 * M_PI * i / sides + M_PI / sides;
            double x = width / 2 * std::cos(angle) * 1.4142;
            double y = depth / 2 * std::sin(angle) * 1.4142;
            bottom.push_back(out_.Add("IFCCARTESIANPOINT((" + Real(x) + "," + Real(y) + ",0.))"));
            top.push_back(out_.Add("IFCCARTESIANPOINT((" + Real(x) + "," + Real(y) + "," +
                                   Real(height) + "))"));
        }
        std::vector<std::uint64_t> faces;
        auto face = [&](const std::vector<std::uint64_t>& points) {
            std::string list;
            for (std::uint64_t point : points) {
                list += (list.empty() ? "" : ",") + Ref(point);
            }
            std::uint64_t loop = out_.Add("IFCPOLYLOOP((" + list + "))");
            std::uint64_t bound = out_.Add("IFCFACEOUTERBOUND(" + Ref(loop) + ",.T.)");
            faces.push_back(out_.Add("IFCFACE((" + Ref(bound) + "))"));
        };
        // One quad per side, joining consecutive bottom and top corners. j wraps to 0, so the last
        // side closes the ring.
        for (int i = 0; i < sides; ++i) {
            int j = (i + 1) % sides;
            face({bottom[static_cast<std::size_t>(i)], bottom[static_cast<std::size_t>(j)],
                  top[static_cast<std::size_t>(j)], top[static_cast<std::size_t>(i)]});
        }
        // The bottom loop is reversed so that it runs opposite to the top loop. The prism then has
        // sides + 2 faces.
        face(std::vector<std::uint64_t>(bottom.rbegin(), bottom.rend()));
        face(top);
        std::string list;
        for (std::uint64_t f : faces) {
            list += (list.empty() ? "" : ",") + Ref(f);
        }
        std::uint64_t shell = out_.Add("IFCCLOSEDSHELL((" + list + "))");
        std::uint64_t brep = out_.Add("IFCFACETEDBREP(" + Ref(shell) + ")");
        // The style is chosen by (sides + 2) % 3. Four or sixteen sides give the first style, 32
        // the second, and 12 the third.
        out_.Add("IFCSTYLEDITEM(" + Ref(brep) + ",(" + Ref(styles_[faces.size() % 3]) + "),$)");
        std::uint64_t shape = out_.Add("IFCSHAPEREPRESENTATION(" + Ref(context_) +
                                       ",'Body','Brep',(" + Ref(brep) + "))");
        // A prism writes 5 × sides + 11 entities: 2 points and 3 face entities per side, 6 for the
        // two caps, then the shell, solid, styled item, representation and product shape. A
        // four-sided prism writes 31.
        return out_.Add("IFCPRODUCTDEFINITIONSHAPE($,$,(" + Ref(shape) + "))");
    }

    // Writes four single values, a property set and the relation that attaches it to the element.
    // The values vary with number. Odd numbers are external, and the fire rating is 30 × (number %
    // 4), so 0, 30, 60 or 90. The transmittance is 0.2 + (number % 7) × 0.05, so number 10 gives
    // "0.3500".
    void Properties(std::uint64_t element, int number) {
        std::uint64_t a = out_.Add("IFCPROPERTYSINGLEVALUE('Reference',$,IFCIDENTIFIER('R-" +
                                   std::to_string(number) + "'),$)");
        std::uint64_t b = out_.Add("IFCPROPERTYSINGLEVALUE('IsExternal',$,IFCBOOLEAN(" +
                                   std::string(number % 2 ? ".T." : ".F.") + "),$)");
        std::uint64_t c = out_.Add("IFCPROPERTYSINGLEVALUE('FireRating',$,IFCLABEL('EI " +
                                   std::to_string(30 * (number % 4)) + "'),$)");
        std::uint64_t d = out_.Add(
            "IFCPROPERTYSINGLEVALUE('ThermalTransmittance',$,"
            "IFCTHERMALTRANSMITTANCEMEASURE(" +
            Real(0.2 + number % 7 * 0.05) + "),$)");
        std::uint64_t set =
            out_.Add("IFCPROPERTYSET('" + Guid() + "'," + Ref(owner_) + ",'Pset_Common',$,(" +
                     Ref(a) + "," + Ref(b) + "," + Ref(c) + "," + Ref(d) + "))");
        out_.Add("IFCRELDEFINESBYPROPERTIES('" + Guid() + "'," + Ref(owner_) + ",$,$,(" +
                 Ref(element) + ")," + Ref(set) + ")");
    }

    std::uint64_t Element(const char* type, const std::string& name, const std::string& tail,
                          std::uint64_t storeyPlacement, double x, double y, double width,
                          double depth, double height, int sides) {
        std::uint64_t placement = Placement(storeyPlacement, x, y, 0);
        std::uint64_t shape = Prism(width, depth, height, sides);
        std::uint64_t element =
            out_.Add(std::string(type) + "('" + Guid() + "'," + Ref(owner_) + ",'" + name +
                     "','Generated " + type + " \\X2\\00E9\\X0\\l\\X2\\00E9\\X0\\ment',$," +
                     Ref(placement) + "," + Ref(shape) + ",'" + name + "'" + tail + ")");
        // The pre-increment numbers property sets from 1 across the whole file.
        Properties(element, ++elementCounter_);
        return element;
    }

    std::uint64_t Storey(std::uint64_t buildingPlacement, int level) {
        // Each level is 3000 mm above the one below, measured from the building's placement.
        double z = level * 3000.0;
        std::uint64_t placement = Placement(buildingPlacement, 0, 0, z);
        std::string label = "Level " + std::to_string(level);
        std::uint64_t storey =
            out_.Add("IFCBUILDINGSTOREY('" + Guid() + "'," + Ref(owner_) + ",'" + label + "',$,$," +
                     Ref(placement) + ",$,$,.ELEMENT.," + Real(z) + ")");
        std::vector<std::uint64_t> spaces;
        // Twelve spaces in a 4 by 3 grid of 5000 mm rooms. They are aggregated under the storey,
        // not listed as contained.
        for (int i = 0; i < 12; ++i) {
            std::string name = label + " room " + std::to_string(i + 1);
            spaces.push_back(Element("IFCSPACE", name, ",.ELEMENT.,.INTERNAL.,$", placement,
                                     (i % 4) * 5000.0, (i / 4) * 5000.0, 5000, 5000, 2800, 4));
        }
        Aggregate(storey, spaces);
        std::vector<std::uint64_t> contained;
        for (int i = 0; i < 40; ++i) {
            std::string name = label + " wall W" + std::to_string(i + 1);
            std::uint64_t wall = Element("IFCWALLSTANDARDCASE", name, "", placement,
                                         (i % 10) * 2000.0, (i / 10) * 5000.0, 2000, 200, 2800, 4);
            contained.push_back(wall);
            // Each wall gets three openings: k = 0 is a door from the floor, and k = 1 and 2 are
            // windows with a 900 mm sill. The openings are spaced 600 mm apart along x. Openings
            // are written directly, not through Element, so they have no property set.
            for (int k = 0; k < 3; ++k) {
                bool door = k == 0;
                std::uint64_t openingPlacement = Placement(placement, (i % 10) * 2000.0 + k * 600,
                                                           (i / 10) * 5000.0, door ? 0 : 900);
                std::uint64_t openingShape = Prism(door ? 900 : 1200, 300, door ? 2100 : 1200, 4);
                std::uint64_t opening = out_.Add(
                    "IFCOPENINGELEMENT('" + Guid() + "'," + Ref(owner_) + ",'Opening',$,$," +
                    Ref(openingPlacement) + "," + Ref(openingShape) + ",$)");
                out_.Add("IFCRELVOIDSELEMENT('" + Guid() + "'," + Ref(owner_) + ",$,$," +
                         Ref(wall) + "," + Ref(opening) + ")");
                // For example, the doors are named "… door" and the windows "… window 1" and "…
                // window 2".
                std::string fillName =
                    name + (door ? " door" : " window ") + (door ? "" : std::to_string(k));
                std::uint64_t fill =
                    door ? Element("IFCDOOR", fillName, ",2100.,900.", placement, (i % 10) * 2000.0,
                                   (i / 10) * 5000.0, 900, 60, 2100, 4)
                         : Element("IFCWINDOW", fillName, ",1200.,1200.", placement,
                                   (i % 10) * 2000.0, (i / 10) * 5000.0, 1200, 80, 1200, 4);
                // The fill is linked to its opening, and its opening to the wall, so both the wall
                // and its fill are listed in the storey.
                out_.Add("IFCRELFILLSELEMENT('" + Guid() + "'," + Ref(owner_) + ",$,$," +
                         Ref(opening) + "," + Ref(fill) + ")");
                contained.push_back(fill);
            }
        }
        for (int i = 0; i < 4; ++i) {
            contained.push_back(Element("IFCSLAB", label + " slab " + std::to_string(i + 1),
                                        ",.FLOOR.", placement, (i % 2) * 10000.0, (i / 2) * 10000.0,
                                        10000, 10000, 250, 4));
        }
        for (int i = 0; i < 16; ++i) {
            contained.push_back(Element("IFCCOLUMN", label + " column C" + std::to_string(i + 1),
                                        "", placement, (i % 4) * 6000.0, (i / 4) * 6000.0, 400, 400,
                                        3000, 16));
        }
        for (int i = 0; i < 30; ++i) {
            contained.push_back(Element("IFCFURNISHINGELEMENT",
                                        label + " chair " + std::to_string(i + 1), "", placement,
                                        (i % 6) * 1500.0, (i / 6) * 1500.0, 500, 500, 900, 32));
        }
        for (int i = 0; i < 20; ++i) {
            contained.push_back(Element("IFCFLOWTERMINAL",
                                        label + " outlet " + std::to_string(i + 1), "", placement,
                                        (i % 5) * 3000.0, (i / 5) * 3000.0, 80, 80, 120, 12));
        }
        // The list has 230 elements per storey: 40 walls, 120 doors and windows, 4 slabs, 16
        // columns, 30 chairs and 20 outlets. With the 12 spaces, a storey writes 242 elements that
        // each carry a property set.
        std::string list;
        for (std::uint64_t id : contained) {
            list += (list.empty() ? "" : ",") + Ref(id);
        }
        out_.Add("IFCRELCONTAINEDINSPATIALSTRUCTURE('" + Guid() + "'," + Ref(owner_) +
                 ",'Storey contents',$,(" + list + ")," + Ref(storey) + ")");
        return storey;
    }

    // An empty parts list still writes a relation, with "()" as its list.
    void Aggregate(std::uint64_t whole, const std::vector<std::uint64_t>& parts) {
        std::string list;
        for (std::uint64_t id : parts) {
            list += (list.empty() ? "" : ",") + Ref(id);
        }
        out_.Add("IFCRELAGGREGATES('" + Guid() + "'," + Ref(owner_) + ",$,$," + Ref(whole) + ",(" +
                 list + "))");
    }

    Writer& out_;
    std::uint64_t guidCounter_ = 0;
    int elementCounter_ = 0;
    std::uint64_t owner_ = 0;
    std::uint64_t units_ = 0;
    std::uint64_t context_ = 0;
    std::uint64_t origin_ = 0;
    std::uint64_t zAxis_ = 0;
    std::uint64_t xAxis_ = 0;
    std::vector<std::uint64_t> styles_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ifc_make_large <output.ifc> [megabytes]\n");
        return 2;
    }
    // atof returns 0 for text that is not a number. The target is then 0, and no storey is
    // written.
    double megabytes = argc > 2 ? std::atof(argv[2]) : 50.0;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(argv[1], "wb"));
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    std::uint64_t written = 0;
    {
        Writer writer(file.get());
        Generator(writer).Run(static_cast<std::uint64_t>(megabytes * 1024 * 1024));
        // The explicit flush writes the closing Raw text. Written() then counts only bytes already
        // handed to fwrite, and the destructor has nothing left to write.
        writer.Flush();
        written = writer.Written();
    }
    std::printf("wrote %s: %.1f MB\n", argv[1], static_cast<double>(written) / (1024 * 1024));
    return 0;
}
