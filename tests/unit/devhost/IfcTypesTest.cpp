/*
 * Checks ifc::ClassifyEntity against a table of IFC type names, each turned to upper case as STEP
 * files write them. The returned role and display name are compared with the table's. Elements and
 * spatial types are Shown with their mixed-case name. The three parent relationships get their own
 * roles. Cutting features and non-elements are Skipped with an empty display name.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ifc/IfcTypes.h"

namespace {

using ifc::EntityRole;

// Only ASCII a to z change; every other byte passes through.
std::string Upper(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    return upper;
}

// The host lists the project, the spatial structure and every element of IFC2X3, IFC4 and
// IFC4X3, but neither the features that cut their host nor anything that is no element. The
// shown types hold at least one type under each supertype, so that a branch that lost its way to
// IfcElement shows here.
TEST(IfcTypes, ShowsTheProjectTheSpatialStructureAndEveryElementButNoCut) {
    constexpr EntityRole kShown = EntityRole::Shown;
    constexpr EntityRole kSkipped = EntityRole::Skipped;
    // One row of the table: a type name in its usual mixed case and the role it must get.
    struct Case {
        const char* type;
        EntityRole role;
    };
    // IfcWall2, Ifc and the empty name are near misses and prefixes of real names. They catch a
    // classifier that matches on a prefix or on the Ifc start alone.
    for (const Case& c : std::vector<Case>{
             {"IfcProject", kShown},
             // spatial structure
             {"IfcSite", kShown},
             {"IfcBuilding", kShown},
             {"IfcBuildingStorey", kShown},
             {"IfcSpace", kShown},
             {"IfcSpatialZone", kShown},
             {"IfcExternalSpatialElement", kShown},
             {"IfcFacility", kShown},
             {"IfcBridge", kShown},
             {"IfcRoad", kShown},
             {"IfcRailwayPart", kShown},
             {"IfcFacilityPartCommon", kShown},
             // elements of IFC2X3 only
             {"IfcElectricDistributionPoint", kShown},
             {"IfcElectricalElement", kShown},
             {"IfcEquipmentElement", kShown},
             {"IfcBuildingElementComponent", kShown},
             // built elements
             {"IfcWallStandardCase", kShown},
             {"IfcSlabElementedCase", kShown},
             {"IfcBeamStandardCase", kShown},
             {"IfcColumnStandardCase", kShown},
             {"IfcDoorStandardCase", kShown},
             {"IfcMemberStandardCase", kShown},
             {"IfcPlateStandardCase", kShown},
             {"IfcWindowStandardCase", kShown},
             {"IfcBuildingElementProxy", kShown},
             // the shortest name that a type can have
             {"IfcFan", kShown},
             {"IfcBuiltElement", kShown},
             {"IfcKerb", kShown},
             {"IfcPile", kShown},
             {"IfcCaissonFoundation", kShown},
             {"IfcReinforcedSoil", kShown},
             // components, assemblies and other elements
             {"IfcBuildingElementPart", kShown},
             {"IfcMechanicalFastener", kShown},
             {"IfcSign", kShown},
             {"IfcTendonConduit", kShown},
             {"IfcElementAssembly", kShown},
             {"IfcCivilElement", kShown},
             {"IfcGeographicElement", kShown},
             {"IfcFurniture", kShown},
             {"IfcTransportElement", kShown},
             {"IfcVehicle", kShown},
             {"IfcVirtualElement", kShown},
             {"IfcBorehole", kShown},
             {"IfcGeotechnicalStratum", kShown},
             {"IfcProjectionElement", kShown},
             {"IfcSurfaceFeature", kShown},
             // distribution elements
             {"IfcDistributionElement", kShown},
             {"IfcDistributionControlElement", kShown},
             {"IfcSensor", kShown},
             {"IfcDistributionFlowElement", kShown},
             {"IfcDistributionChamberElement", kShown},
             {"IfcBoiler", kShown},
             {"IfcFlowController", kShown},
             {"IfcDistributionBoard", kShown},
             {"IfcPipeFitting", kShown},
             {"IfcPump", kShown},
             {"IfcConveyorSegment", kShown},
             {"IfcTank", kShown},
             {"IfcSignal", kShown},
             {"IfcElectricFlowTreatmentDevice", kShown},
             // features that cut their host
             {"IfcOpeningElement", kSkipped},
             {"IfcOpeningStandardCase", kSkipped},
             {"IfcVoidingFeature", kSkipped},
             {"IfcEarthworksCut", kSkipped},
             {"IfcChamferEdgeFeature", kSkipped},
             // no elements
             {"IfcDistributionPort", kSkipped},
             {"IfcGrid", kSkipped},
             {"IfcAnnotation", kSkipped},
             {"IfcAlignment", kSkipped},
             {"IfcProxy", kSkipped},
             {"IfcProjectLibrary", kSkipped},
             {"IfcWallType", kSkipped},
             {"IfcPropertySet", kSkipped},
             {"IfcCartesianPoint", kSkipped},
             {"IfcWall2", kSkipped},
             {"Ifc", kSkipped},
             {"", kSkipped},
             // relationships
             {"IfcRelVoidsElement", kSkipped},
             {"IfcRelAggregates", EntityRole::Aggregates},
             {"IfcRelNests", EntityRole::Nests},
             {"IfcRelContainedInSpatialStructure", EntityRole::Contains},
         }) {
        // The classifier sees only the upper-case name, yet must give back the mixed-case one. So
        // the display name has to come from its own list, not from the input.
        ifc::EntityKind kind = ifc::ClassifyEntity(Upper(c.type));
        EXPECT_EQ(kind.role, c.role) << c.type;
        // Every role other than Skipped, relationships included, must carry the mixed-case name; a
        // skipped type carries an empty one.
        EXPECT_EQ(kind.displayName, std::string_view(c.role == kSkipped ? "" : c.type));
    }
}

}  // namespace
