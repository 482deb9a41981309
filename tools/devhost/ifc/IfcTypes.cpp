#include "ifc/IfcTypes.h"

#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace ifc {

namespace {

// A supertype and its direct subtypes, in IFC2X3, IFC4 and IFC4X3 together. A type whose
// supertype changed between the schemas is listed under the newest one (IfcPile under
// IfcDeepFoundation, IfcBuilding under IfcFacility); IfcSpatialStructureElement stands under
// IfcSpatialElement although IFC2X3 has no IfcSpatialElement. Abstract types are listed too: they
// carry the branch, and an instance of one is shown like its kin.
struct Branch {
    std::string_view supertype;
    std::string_view subtypes;  // separated by single spaces
};

constexpr Branch kTypeTree[] = {
    // spatial structure
    {"IfcSpatialElement",
     "IfcExternalSpatialStructureElement IfcSpatialStructureElement IfcSpatialZone"},
    {"IfcExternalSpatialStructureElement", "IfcExternalSpatialElement"},
    {"IfcSpatialStructureElement",
     "IfcBuildingStorey IfcFacility IfcFacilityPart IfcSite IfcSpace"},
    {"IfcFacility", "IfcBridge IfcBuilding IfcMarineFacility IfcRailway IfcRoad"},
    {"IfcFacilityPart",
     "IfcBridgePart IfcFacilityPartCommon IfcMarinePart IfcRailwayPart IfcRoadPart"},
    // elements
    {"IfcElement",
     "IfcBuildingElement IfcBuiltElement IfcCivilElement IfcDistributionElement "
     "IfcElectricalElement IfcElementAssembly IfcElementComponent IfcEquipmentElement "
     "IfcFeatureElement IfcFurnishingElement IfcGeographicElement IfcGeotechnicalElement "
     "IfcTransportationDevice IfcVirtualElement"},
    {"IfcBuildingElement", "IfcBuildingElementComponent"},
    {"IfcBuiltElement",
     "IfcBeam IfcBearing IfcBuildingElementProxy IfcChimney IfcColumn IfcCourse IfcCovering "
     "IfcCurtainWall IfcDeepFoundation IfcDoor IfcEarthworksElement IfcFooting IfcKerb "
     "IfcMember IfcMooringDevice IfcNavigationElement IfcPavement IfcPlate IfcRail IfcRailing "
     "IfcRamp IfcRampFlight IfcRoof IfcShadingDevice IfcSlab IfcStair IfcStairFlight "
     "IfcTrackElement IfcWall IfcWindow"},
    {"IfcBeam", "IfcBeamStandardCase"},
    {"IfcColumn", "IfcColumnStandardCase"},
    {"IfcDoor", "IfcDoorStandardCase"},
    {"IfcMember", "IfcMemberStandardCase"},
    {"IfcPlate", "IfcPlateStandardCase"},
    {"IfcSlab", "IfcSlabElementedCase IfcSlabStandardCase"},
    {"IfcWall", "IfcWallElementedCase IfcWallStandardCase"},
    {"IfcWindow", "IfcWindowStandardCase"},
    {"IfcDeepFoundation", "IfcCaissonFoundation IfcPile"},
    {"IfcEarthworksElement", "IfcEarthworksFill IfcReinforcedSoil"},
    {"IfcElementComponent",
     "IfcBuildingElementPart IfcDiscreteAccessory IfcFastener IfcImpactProtectionDevice "
     "IfcMechanicalFastener IfcReinforcingElement IfcSign IfcVibrationDamper "
     "IfcVibrationIsolator"},
    {"IfcReinforcingElement",
     "IfcReinforcingBar IfcReinforcingMesh IfcTendon IfcTendonAnchor IfcTendonConduit"},
    {"IfcDistributionElement", "IfcDistributionControlElement IfcDistributionFlowElement"},
    {"IfcDistributionControlElement",
     "IfcActuator IfcAlarm IfcController IfcFlowInstrument IfcProtectiveDeviceTrippingUnit "
     "IfcSensor IfcUnitaryControlElement"},
    {"IfcDistributionFlowElement",
     "IfcDistributionChamberElement IfcEnergyConversionDevice IfcFlowController "
     "IfcFlowFitting IfcFlowMovingDevice IfcFlowSegment IfcFlowStorageDevice IfcFlowTerminal "
     "IfcFlowTreatmentDevice"},
    {"IfcEnergyConversionDevice",
     "IfcAirToAirHeatRecovery IfcBoiler IfcBurner IfcChiller IfcCoil IfcCondenser "
     "IfcCooledBeam IfcCoolingTower IfcElectricGenerator IfcElectricMotor IfcEngine "
     "IfcEvaporativeCooler IfcEvaporator IfcHeatExchanger IfcHumidifier IfcMotorConnection "
     "IfcSolarDevice IfcTransformer IfcTubeBundle IfcUnitaryEquipment"},
    {"IfcFlowController",
     "IfcAirTerminalBox IfcDamper IfcDistributionBoard IfcElectricDistributionBoard "
     "IfcElectricDistributionPoint IfcElectricTimeControl IfcFlowMeter IfcProtectiveDevice "
     "IfcSwitchingDevice IfcValve"},
    {"IfcFlowFitting",
     "IfcCableCarrierFitting IfcCableFitting IfcDuctFitting IfcJunctionBox IfcPipeFitting"},
    {"IfcFlowMovingDevice", "IfcCompressor IfcFan IfcPump"},
    {"IfcFlowSegment",
     "IfcCableCarrierSegment IfcCableSegment IfcConveyorSegment IfcDuctSegment "
     "IfcPipeSegment"},
    {"IfcFlowStorageDevice", "IfcElectricFlowStorageDevice IfcTank"},
    {"IfcFlowTerminal",
     "IfcAirTerminal IfcAudioVisualAppliance IfcCommunicationsAppliance IfcElectricAppliance "
     "IfcFireSuppressionTerminal IfcLamp IfcLightFixture IfcLiquidTerminal IfcMedicalDevice "
     "IfcMobileTelecommunicationsAppliance IfcOutlet IfcSanitaryTerminal IfcSignal "
     "IfcSpaceHeater IfcStackTerminal IfcWasteTerminal"},
    {"IfcFlowTreatmentDevice",
     "IfcDuctSilencer IfcElectricFlowTreatmentDevice IfcFilter IfcInterceptor"},
    {"IfcFeatureElement",
     "IfcFeatureElementAddition IfcFeatureElementSubtraction IfcSurfaceFeature"},
    {"IfcFeatureElementAddition", "IfcProjectionElement"},
    {"IfcFeatureElementSubtraction",
     "IfcEarthworksCut IfcEdgeFeature IfcOpeningElement IfcVoidingFeature"},
    {"IfcEdgeFeature", "IfcChamferEdgeFeature IfcRoundedEdgeFeature"},
    {"IfcOpeningElement", "IfcOpeningStandardCase"},
    {"IfcFurnishingElement", "IfcFurniture IfcSystemFurnitureElement"},
    {"IfcGeotechnicalElement", "IfcGeotechnicalAssembly IfcGeotechnicalStratum"},
    {"IfcGeotechnicalAssembly", "IfcBorehole IfcGeomodel IfcGeoslice"},
    {"IfcTransportationDevice", "IfcTransportElement IfcVehicle"},
};

// A model tree shows the project, its spatial structure and its elements, but not the features
// that cut their host (openings, voids, cuts of earthworks): a person picks the wall, not its
// hole. Ports, annotations, grids, alignments and type objects are no elements and stay out too.
constexpr std::string_view kShownRoots[] = {"IfcProject", "IfcSpatialElement", "IfcElement"};
constexpr std::string_view kCutFeatures = "IfcFeatureElementSubtraction";

using SupertypeMap = std::unordered_map<std::string_view, std::string_view>;

SupertypeMap Supertypes() {
    SupertypeMap supertypes;
    for (const Branch& branch : kTypeTree) {
        std::string_view rest = branch.subtypes;
        while (!rest.empty()) {
            std::size_t end = rest.find(' ');
            supertypes.emplace(rest.substr(0, end), branch.supertype);
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        }
    }
    return supertypes;
}

bool IsShown(std::string_view type, const SupertypeMap& supertypes) {
    // Bounded, in case the table ever names a type as its own ancestor.
    for (std::size_t step = 0; step <= supertypes.size(); ++step) {
        if (type == kCutFeatures) {
            return false;
        }
        for (std::string_view root : kShownRoots) {
            if (type == root) {
                return true;
            }
        }
        auto up = supertypes.find(type);
        if (up == supertypes.end()) {
            return false;
        }
        type = up->second;
    }
    return false;
}

std::vector<std::string_view> ShownTypes() {
    const SupertypeMap supertypes = Supertypes();
    std::vector<std::string_view> shown(std::begin(kShownRoots), std::end(kShownRoots));
    for (const auto& [type, supertype] : supertypes) {
        if (IsShown(type, supertypes)) {
            shown.push_back(type);
        }
    }
    return shown;
}

std::string Upper(std::string_view name) {
    std::string upper(name);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

// Keyed by views of upper-case copies that live as long as the table, so that a lookup makes no
// string of its own.
const std::unordered_map<std::string_view, EntityKind>& Kinds() {
    static const std::vector<std::string_view> shownTypes = ShownTypes();
    static const std::vector<std::string> upperNames = [] {
        std::vector<std::string> names;
        names.reserve(shownTypes.size());
        for (std::string_view name : shownTypes) {
            names.push_back(Upper(name));
        }
        return names;
    }();
    static const std::unordered_map<std::string_view, EntityKind> kinds = [] {
        std::unordered_map<std::string_view, EntityKind> table;
        for (std::size_t i = 0; i < upperNames.size(); ++i) {
            table.emplace(upperNames[i], EntityKind{EntityRole::Shown, shownTypes[i]});
        }
        table.emplace("IFCRELAGGREGATES", EntityKind{EntityRole::Aggregates, "IfcRelAggregates"});
        table.emplace("IFCRELNESTS", EntityKind{EntityRole::Nests, "IfcRelNests"});
        table.emplace("IFCRELCONTAINEDINSPATIALSTRUCTURE",
                      EntityKind{EntityRole::Contains, "IfcRelContainedInSpatialStructure"});
        return table;
    }();
    return kinds;
}

}  // namespace

EntityKind ClassifyEntity(std::string_view upperName) {
    const auto& kinds = Kinds();
    // Every kept name begins with IFC; most skipped ones are rejected without hashing.
    if (upperName.size() < 6 || upperName.substr(0, 3) != "IFC") {
        return {};
    }
    auto found = kinds.find(upperName);
    return found == kinds.end() ? EntityKind{} : found->second;
}

}  // namespace ifc
