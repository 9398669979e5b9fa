<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" tiledversion="1.8.2" name="ground_canyon" tilewidth="32" tileheight="32" tilecount="128" columns="32">
 <image source="../../../../../devdata/maps/Tileset/ground_canyon.png" width="1024" height="128"/>
</tileset>
