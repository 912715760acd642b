"""Where every room, door and window is. X runs east and Y north, from the middle of the house's front wall."""

from dataclasses import dataclass

from house.model import put

HALF_WALL = 0.15  # Each room builds its own half of a wall.
STOREY = 3.5
OUTDOORS = "Outdoors"
OPPOSITE = {"north": "south", "south": "north", "east": "west", "west": "east"}


@dataclass(frozen=True)
class Area:
    """A rectangle between the centre lines of its walls."""

    name: str
    west: float
    east: float
    south: float
    north: float
    floor: float = 0
    height: float = 3.2

    @property
    def rectangle(self):
        return self.west, self.east, self.south, self.north

    @property
    def centre(self):
        return (self.west + self.east) / 2, (self.south + self.north) / 2

    def inset(self, margin=HALF_WALL):
        return self.west + margin, self.east - margin, self.south + margin, self.north - margin

    def span(self, side):
        return (self.west, self.east) if side in ("north", "south") else (self.south, self.north)

    def point(self, side, along, inset):
        edge = self.inset(inset)[("west", "east", "south", "north").index(side)]
        return (along, edge) if side in ("north", "south") else (edge, along)

    def wall(self, side, along, out=0, z=0):
        """Places a piece with its back to a wall, at that X or Y, `out` metres into the room."""
        return put(*self.point(side, along, HALF_WALL + out), OPPOSITE[side], z)

    def outer_wall(self, side, along, out=0, z=0):
        return put(*self.point(side, along, -HALF_WALL - out), side, z)


@dataclass(frozen=True)
class Opening:
    name: str
    kind: str  # "door", "entry" (a window to walk through) or "window"
    room: str
    side: str
    along: float
    to: str
    width: float
    sill: float
    head: float

    @property
    def position(self):
        room = {**ROOMS, **LOFTS}[self.room]
        return (*room.point(self.side, self.along, 0), room.floor)


def door(name, room, side, along, to=OUTDOORS):
    return Opening(name, "door", room, side, along, to, 1.3, 0, 2.4)


def entry(name, room, side, along):
    return Opening(name, "entry", room, side, along, OUTDOORS, 1.3, 0.55, 2.6)


def window(name, room, side, along, width=1.7, sill=1.05):
    return Opening(name, "window", room, side, along, OUTDOORS, width, sill, 2.5)


HOUSE = Area("House", -10, 10, 0, 16, height=2 * STOREY)
STAIRWELL = (1.65, 3.35, 2.8, 8.4)  # Both flights rise northwards, one above the other.
PLOT = Area("Plot", -18, 19, -9, 29)
PAVEMENT_EDGE = -12

ROOMS = {room.name: room for room in [
    Area("Hall", -3.5, 3.5, 0, 10.5),
    Area("Lounge", -10, -3.5, 0, 8),
    Area("SittingRoom", -10, -3.5, 8, 16),
    Area("PianoRoom", -3.5, 3.5, 10.5, 16),
    Area("DiningRoom", 3.5, 10, 0, 6.5),
    Area("Kitchen", 3.5, 10, 6.5, 13),
    Area("Pantry", 3.5, 10, 13, 16),
    Area("Landing", -3.5, 3.5, 0, 10.5, STOREY),
    Area("Bedroom", -10, -3.5, 0, 8, STOREY),
    Area("Bathroom", -10, -3.5, 8, 13.5, STOREY),
    Area("MarkingRoom", -3.5, 3.5, 10.5, 16, STOREY),
    Area("Study", 3.5, 10, 0, 7, STOREY),
    Area("SpareRoom", 3.5, 10, 7, 13.5, STOREY),
    Area("Basement", -6, 3.5, 0, 8.55, -STOREY),
    Area("Shed", -16, -10.5, 22, 27, height=3),
    Area("Sauna", 12, 17, 22, 27, height=3),
]}

# Nobody enters these; they only have windows.
LOFTS = {loft.name: loft for loft in [Area("WestLoft", -10, -3.5, 13.5, 16, STOREY),
                                      Area("EastLoft", 3.5, 10, 13.5, 16, STOREY)]}

GROUNDS = {area.name: area for area in [
    Area("FrontGarden", -18, 10, -9, 0),
    Area("Driveway", 10, 19, -9, 16),
    Area("Garden", -18, -10, 0, 16),
    Area("BackGarden", -18, -6, 16, 29),
    Area("Pool", -6, 19, 16, 29),
    Area("Street", -18, 19, -20, -9),
    Area("Facade", -10, 10, 0, 16, 2 * STOREY),
]}

# It stands in the end wall of the stairs, not in a wall of the hall.
BASEMENT_DOOR = Opening("BasementDoor", "door", "Basement", "north", 2.5, "Hall", 1.3, 0, 2.4)

OPENINGS = [
    door("FrontDoor", "Hall", "south", 0),
    door("BackDoor", "Kitchen", "east", 11.8),
    door("GardenDoor", "PianoRoom", "north", 2.2),
    door("ShedDoor", "Shed", "south", -12.2),
    door("SaunaDoor", "Sauna", "west", 23.4),
    door("LoungeDoor", "Lounge", "east", 2, "Hall"),
    door("LoungeBackDoor", "Lounge", "north", -4.8, "SittingRoom"),
    door("SittingRoomDoor", "SittingRoom", "east", 9.4, "Hall"),
    door("PianoRoomDoor", "PianoRoom", "south", 0.3, "Hall"),
    door("DiningRoomDoor", "DiningRoom", "west", 1.4, "Hall"),
    door("ServingDoor", "DiningRoom", "north", 5.2, "Kitchen"),
    door("KitchenDoor", "Kitchen", "west", 9.55, "Hall"),
    door("KitchenSideDoor", "Kitchen", "west", 11.8, "PianoRoom"),
    door("PantryDoor", "Pantry", "south", 5.8, "Kitchen"),
    door("BedroomDoor", "Bedroom", "east", 2, "Landing"),
    door("BathroomDoor", "Bathroom", "east", 9.4, "Landing"),
    door("EnsuiteDoor", "Bedroom", "north", -5.6, "Bathroom"),
    door("MarkingRoomDoor", "MarkingRoom", "south", 0, "Landing"),
    door("StudyDoor", "Study", "west", 1.4, "Landing"),
    door("StudyBackDoor", "Study", "north", 5.2, "SpareRoom"),
    door("SpareRoomDoor", "SpareRoom", "west", 9.55, "Landing"),
    entry("LoungeWindow", "Lounge", "west", 1.7),
    entry("DiningRoomWindow", "DiningRoom", "east", 1.4),
    entry("PianoRoomWindow", "PianoRoom", "north", 0),
    entry("ShedWindow", "Shed", "east", 25.2),
    entry("SaunaWindow", "Sauna", "south", 14.8),
    window("HallPane", "Hall", "south", -2.2, 1.0),
    window("HallPane2", "Hall", "south", 2.2, 1.0),
    window("LoungePane", "Lounge", "south", -6.7),
    window("SittingRoomPane", "SittingRoom", "west", 12),
    window("SittingRoomPane2", "SittingRoom", "north", -6.7),
    window("DiningRoomPane", "DiningRoom", "south", 6.7),
    window("KitchenPane", "Kitchen", "east", 9.0, 1.5, 1.3),
    window("PantryPane", "Pantry", "east", 14.5, 1.0, 1.4),
    window("LandingPane", "Landing", "south", 0),
    window("BedroomPane", "Bedroom", "south", -6.7),
    window("BedroomPane2", "Bedroom", "west", 1.7, 1.3),
    window("BathroomPane", "Bathroom", "west", 11.6, 1.3, 1.3),
    window("MarkingRoomPane", "MarkingRoom", "north", 0),
    window("StudyPane", "Study", "south", 6.7),
    window("StudyPane2", "Study", "east", 3.5, 1.3),
    window("SpareRoomPane", "SpareRoom", "east", 9.6),
    window("LoftPane", "WestLoft", "north", -6.7),
    window("LoftPane2", "EastLoft", "north", 6.7),
]
